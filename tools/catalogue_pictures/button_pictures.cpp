// The pictures of the catalogue's buttons: the "Quitte" arrow and the five titles' icons.

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include "pictures.h"

namespace pictures {

namespace {

// Filled with transparent, so anything an icon leaves undrawn lets the button behind show through.
QImage Vierge(int largeur, int hauteur) {
  QImage image(largeur, hauteur, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  return image;
}

// Pixel size rather than point size, so the lettering in the picture does not depend on the
// screen's resolution.
QFont Police(int pixels, bool gras) {
  QFont police(QStringLiteral("Liberation Sans"));
  police.setPixelSize(pixels);
  police.setBold(gras);
  return police;
}

// Title 1, a word game: a letter tile with two wings.
void IconeMots(QPainter& p) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(255, 255, 255));
  // The wings are drawn before the tile, so the tile covers their inner edges.
  p.drawPolygon(QPolygonF({{2, 10}, {9, 6}, {9, 20}, {3, 18}}));
  p.drawPolygon(QPolygonF({{29, 10}, {22, 6}, {22, 20}, {28, 18}}));
  p.setBrush(QColor(240, 200, 90));
  p.drawRect(8, 5, 15, 17);
  p.setFont(Police(14, true));
  // The text box is one pixel wider and taller than the rectangle passed to drawRect, because a
  // 1-pixel pen outline covers width + 1 pixels. For example, 15 wide gives 16, so the letter is
  // centred on the drawn tile.
  p.drawText(QRect(8, 5, 16, 18), Qt::AlignCenter, QStringLiteral("A"));
  p.setBrush(QColor(240, 200, 90));
  p.drawRect(12, 24, 9, 7);
}

// Title 2, household accounts: a cash box with a coin.
void IconeComptes(QPainter& p) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(0, 128, 0));
  p.drawRect(3, 13, 25, 16);
  p.setBrush(QColor(0, 96, 0));
  p.drawPolygon(QPolygonF({{3, 13}, {8, 8}, {28, 8}, {28, 13}}));
  p.setBrush(QColor(255, 215, 0));
  p.drawEllipse(12, 2, 12, 12);
  p.setFont(Police(9, true));
  p.drawText(QRect(12, 2, 13, 13), Qt::AlignCenter, QStringLiteral("F"));
  p.setBrush(Qt::black);
  p.drawRect(13, 19, 6, 2);
}

// Title 3, a card game: two playing cards and a small sail.
void IconeCartes(QPainter& p) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  // save/restore keeps the translate and the -12 degree turn to the back card. The front card is
  // then drawn upright over it.
  p.save();
  p.translate(10, 4);
  p.rotate(-12);
  p.drawRoundedRect(0, 0, 16, 23, 2, 2);
  p.restore();
  p.drawRoundedRect(14, 8, 17, 24, 2, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 0, 0));
  // Antialiasing is on only for the red shape's curves and turned off again, so the boat's hull
  // and sail keep hard edges.
  p.setRenderHint(QPainter::Antialiasing, true);
  p.drawEllipse(QRectF(16.5, 12, 6.5, 6.5));
  p.drawEllipse(QRectF(22, 12, 6.5, 6.5));
  p.drawPolygon(QPolygonF({{17, 16.5}, {28.5, 16.5}, {22.75, 24}}));
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setBrush(QColor(80, 50, 20));
  p.drawRect(2, 28, 12, 4);
  p.setBrush(QColor(255, 255, 255));
  p.setPen(QPen(Qt::black, 1));
  p.drawPolygon(QPolygonF({{8, 17}, {8, 27}, {2, 27}}));
}

// Title 4, a drawing program for children: a palette with paint blobs and a brush.
void IconePalette(QPainter& p) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(210, 170, 110));
  QPainterPath palette;
  palette.addEllipse(2, 5, 27, 22);
  QPainterPath trou;
  trou.addEllipse(17, 17, 6, 5);
  // Subtracting the hole leaves a real gap where the transparent ground shows through.
  p.drawPath(palette.subtracted(trou));
  const QColor couleurs[] = {Qt::red, Qt::blue, Qt::yellow, QColor(0, 160, 0)};
  const QPoint places[] = {{6, 12}, {11, 8}, {18, 8}, {8, 18}};
  for (int i = 0; i < 4; ++i) {
    p.setBrush(couleurs[i]);
    // A centre with radii of 3 gives blobs about 6 pixels across.
    p.drawEllipse(places[i], 3, 3);
  }
  // The thick brown handle is drawn first, then a short black tip at its lower end.
  p.setPen(QPen(QColor(120, 60, 0), 3));
  p.drawLine(20, 28, 30, 2);
  p.setPen(QPen(Qt::black, 2));
  p.drawLine(19, 30, 21, 26);
}

// Title 5, a marble game: three shiny marbles.
void IconeBilles(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  const QColor couleurs[] = {QColor(220, 30, 30), QColor(30, 80, 220), QColor(20, 170, 40)};
  const QPointF centres[] = {{10, 20}, {22, 20}, {16, 10}};
  for (int i = 0; i < 3; ++i) {
    // The gradient's centre sits 2 pixels up and left of the marble's, which puts the white
    // highlight at the upper left. Its radius of 7 is just past the marble's 6.5, so the darkened
    // colour reaches the rim.
    QRadialGradient reflet(centres[i] - QPointF(2, 2), 7);
    reflet.setColorAt(0, Qt::white);
    reflet.setColorAt(0.35, couleurs[i]);
    reflet.setColorAt(1, couleurs[i].darker(200));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(reflet);
    p.drawEllipse(centres[i], 6.5, 6.5);
  }
}

}  // namespace

QImage FlecheRetour() {
  QImage image = Vierge(32, 32);
  // The point is at 3,15 and the head runs back to x 15. The shaft spans rows 11 to 19 out to x
  // 28.
  const QPolygonF fleche({{3, 15}, {15, 4}, {15, 11}, {28, 11}, {28, 19}, {15, 19}, {15, 26}});
  QPainter peintre(&image);
  peintre.setPen(Qt::NoPen);
  peintre.setBrush(QColor(128, 128, 128));
  // The shadow is drawn first, moved 2 right and 2 down, so the black arrow drawn after it hides
  // all of it but the lower right edge.
  peintre.drawPolygon(fleche.translated(2, 2));
  peintre.setBrush(Qt::black);
  peintre.drawPolygon(fleche);
  return image;
}

QImage Icone(int k) {
  // Title 3 needs a larger picture because its front card's outline reaches row 32, past a 32 x 32
  // image.
  QImage image = k == 3 ? Vierge(34, 35) : Vierge(32, 32);
  QPainter peintre(&image);
  switch (k) {
    case 1: IconeMots(peintre); break;
    case 2: IconeComptes(peintre); break;
    case 3: IconeCartes(peintre); break;
    case 4: IconePalette(peintre); break;
    // Any k other than 1 to 4 draws the marbles.
    default: IconeBilles(peintre); break;
  }
  return image;
}

}  // namespace pictures
