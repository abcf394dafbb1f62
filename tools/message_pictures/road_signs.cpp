// The stop sign and the three yellow diamond road signs.
#include <QPainter>
#include <QPolygon>

#include "palette.h"
#include "pictures.h"
#include "pixel_letters.h"

namespace tambri::images {

namespace {

QPolygon Octogone(int bord, int coin) {
  const int a = bord, b = 31 - bord;
  return QPolygon({QPoint(a + coin, a), QPoint(b - coin, a), QPoint(b, a + coin), QPoint(b, b - coin),
                   QPoint(b - coin, b), QPoint(a + coin, b), QPoint(a, b - coin), QPoint(a, a + coin)});
}

// A diamond standing on its point, centred in the picture, reaching r pixels from its centre.
QPolygon Losange(int r) {
  return QPolygon({QPoint(15, 15 - r), QPoint(16, 15 - r), QPoint(16 + r, 15), QPoint(16 + r, 16), QPoint(16, 16 + r),
                   QPoint(15, 16 + r), QPoint(15 - r, 16), QPoint(15 - r, 15)});
}

// A yellow road sign with a black rim and a thin black line inside, and its sign doubled in size.
QImage PanneauJaune(char signe, const QColor& couleur) {
  QImage image = ImageVide(32, 32);
  {
    QPainter p(&image);
    p.setPen(Noir);
    p.setBrush(Jaune);
    p.drawPolygon(Losange(15));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(Losange(12));
  }
  Caractere(image, signe, 11, 9, 2, couleur);
  return image;
}

}  // namespace

QImage PanneauStop() {
  QImage image = ImageVide(32, 32);
  {
    QPainter p(&image);
    p.setPen(RougeFonce);
    p.setBrush(Blanc);
    p.drawPolygon(Octogone(0, 9));
    p.setPen(Rouge);
    p.setBrush(Rouge);
    p.drawPolygon(Octogone(2, 8));
  }
  Mot(image, QStringLiteral("STOP"), (32 - LargeurMot(QStringLiteral("STOP"))) / 2, 12, Blanc);
  return image;
}

QImage PanneauQuestion() { return PanneauJaune('?', Noir); }
QImage PanneauExclamation() { return PanneauJaune('!', Noir); }
QImage PanneauInformation() { return PanneauJaune('i', Bleu); }

}  // namespace tambri::images
