// The header's source pictures: the maker's name and the three bars.

#include <QPainter>
#include <QPainterPath>
#include <array>

#include "pictures.h"

namespace pictures {

namespace {

// One letter of the maker's name as strokes in a 19 x 34 box.
QPainterPath Lettre(char c) {
  // With the 5-pixel pen, strokes stick out 2.5 pixels past the box. The caller's 5.5 offset keeps
  // them inside the picture: 5.5 + 34 + 2.5 = 42, under the height of 45.
  QPainterPath p;
  switch (c) {
    case 'V':
      p.moveTo(0, 0); p.lineTo(9.5, 34); p.lineTo(19, 0);
      break;
    case 'O':
      p.addRoundedRect(0, 0, 19, 34, 9, 11);
      break;
    case 'L':
      p.moveTo(0, 0); p.lineTo(0, 34); p.lineTo(18, 34);
      break;
    case 'U':
      // Both control points at y 37 bring the bottom of the curve to 24/8 + 37·3/8 + 37·3/8 + 24/8
      // = 33.75, near the box's 34.
      p.moveTo(0, 0); p.lineTo(0, 24); p.cubicTo(0, 37, 19, 37, 19, 24); p.lineTo(19, 0);
      break;
    case 'T':
      p.moveTo(0, 0); p.lineTo(19, 0); p.moveTo(9.5, 0); p.lineTo(9.5, 34);
      break;
    case 'R':
      // The bowl bulges to x 1.375 + 15.75 + 1.375 = 18.5 at its middle, inside the 19-wide box.
      p.moveTo(0, 34); p.lineTo(0, 0); p.lineTo(11, 0); p.cubicTo(21, 0, 21, 17, 11, 17);
      p.lineTo(0, 17); p.moveTo(9, 17); p.lineTo(19, 34);
      break;
    case 'E':
      p.moveTo(19, 0); p.lineTo(0, 0); p.lineTo(0, 34); p.lineTo(19, 34);
      p.moveTo(0, 17); p.lineTo(14, 17);
      break;
    case 'M':
      p.moveTo(0, 34); p.lineTo(0, 0); p.lineTo(9.5, 20); p.lineTo(19, 0); p.lineTo(19, 34);
      break;
  }
  return p;
}

}  // namespace

QImage Titre() {
  QImage image(212, 45, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter peintre(&image);
  // One transparent colour and black: no smoothing, so every pixel is either lettering or ground.
  peintre.setRenderHint(QPainter::Antialiasing, false);
  // Square caps and mitre joins keep stroke ends and corners square, so no partial pixels appear
  // at the corners.
  peintre.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  const char* nom = "VOLUTREM";
  for (int i = 0; i < 8; ++i) {
    peintre.save();
    // Letters are 26 pixels apart: a 19-pixel box plus a 7-pixel gap. The eighth starts at 187.5
    // and its stroke ends near 209, inside the 212 width.
    peintre.translate(5.5 + 26 * i, 5.5);
    peintre.drawPath(Lettre(nom[i]));
    peintre.restore();
  }
  return image;
}

QImage Barre(int k) {
  struct Couleurs { int largeur; QRgb vive; QRgb sombre; };
  static const std::array<Couleurs, 3> barres{{
      {215, qRgb(255, 0, 0), qRgb(173, 0, 0)},
      {197, qRgb(255, 255, 0), qRgb(173, 173, 0)},
      {170, qRgb(0, 0, 255), qRgb(0, 0, 181)},
  }};
  // at() throws std::out_of_range for any k outside 1 to 3.
  const Couleurs& c = barres.at(static_cast<size_t>(k - 1));
  QImage image(c.largeur, 4, QImage::Format_RGB32);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < c.largeur; ++x) image.setPixel(x, y, y < 2 ? c.vive : c.sombre);
  // The light grey pixel at each end of rows 2 and 3 overwrites the dark colour written just
  // before.
  for (int y = 2; y < 4; ++y) {
    image.setPixel(0, y, qRgb(198, 198, 198));
    image.setPixel(c.largeur - 1, y, qRgb(198, 198, 198));
  }
  return image;
}

}  // namespace pictures
