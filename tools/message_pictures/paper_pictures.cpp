// The handshake, the letter with its envelope and the note paper of the window icon.
#include <QPainter>
#include <QPolygon>

#include "palette.h"
#include "pictures.h"
#include "pixel_letters.h"

namespace tambri::images {

QImage PoigneeDeMain() {
  QImage image = ImageVide(32, 32);
  QPainter p(&image);
  p.setPen(Noir);
  // The sleeves: blue from the lower left, dark red from the upper right, each with a white cuff.
  p.setBrush(BleuMarine);
  p.drawPolygon(QPolygon({QPoint(0, 17), QPoint(7, 14), QPoint(10, 22), QPoint(0, 27)}));
  p.setBrush(Blanc);
  p.drawPolygon(QPolygon({QPoint(7, 14), QPoint(10, 13), QPoint(13, 21), QPoint(10, 22)}));
  p.setBrush(RougeFonce);
  p.drawPolygon(QPolygon({QPoint(31, 5), QPoint(31, 14), QPoint(23, 16), QPoint(21, 8)}));
  p.setBrush(Blanc);
  p.drawPolygon(QPolygon({QPoint(21, 8), QPoint(23, 16), QPoint(20, 17), QPoint(18, 9)}));
  // The two hands clasped between them.
  p.setBrush(Peau);
  p.setPen(Brun);
  p.drawPolygon(QPolygon({QPoint(11, 14), QPoint(14, 11), QPoint(18, 9), QPoint(20, 17), QPoint(17, 21),
                          QPoint(13, 22), QPoint(11, 21)}));
  // Fingers wrapped round the other hand, and the thumb on top.
  p.drawLine(13, 19, 19, 15);
  p.drawLine(13, 17, 19, 13);
  p.drawLine(14, 15, 18, 12);
  p.drawLine(12, 13, 17, 11);
  return image;
}

QImage LettreEtEnveloppe() {
  QImage image = ImageVide(32, 32);
  QPainter p(&image);
  // The letter, half out of its envelope, with its lines of writing.
  p.setPen(Noir);
  p.setBrush(Blanc);
  p.drawRect(7, 1, 18, 20);
  p.setPen(Bleu);
  for (int y = 4; y <= 16; y += 2) p.drawLine(9, y, y == 16 ? 17 : 22, y);
  // The envelope in front, its flap open behind the letter, and its red seal.
  p.setPen(Noir);
  p.setBrush(Argent);
  p.drawPolygon(QPolygon({QPoint(1, 13), QPoint(15, 22), QPoint(30, 13), QPoint(30, 29), QPoint(1, 29)}));
  p.drawLine(1, 29, 12, 21);
  p.drawLine(30, 29, 19, 21);
  p.setBrush(Rouge);
  p.setPen(RougeFonce);
  p.drawEllipse(13, 20, 4, 4);
  return image;
}

QImage FeuilleNote() {
  QImage image = ImageVide(32, 32);
  {
    QPainter p(&image);
    p.setPen(Noir);
    p.setBrush(Blanc);
    p.drawRect(2, 1, 27, 29);
    p.setPen(BleuCanard);
    for (int y = 13; y <= 27; y += 3) p.drawLine(4, y, 27, y);
    p.setPen(Rouge);
    p.drawLine(4, 10, 27, 10);
  }
  Mot(image, QStringLiteral("NOTE"), (32 - LargeurMot(QStringLiteral("NOTE"))) / 2, 2, Rouge);
  return image;
}

}  // namespace tambri::images
