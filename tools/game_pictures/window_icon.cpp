// The window's icon: a small blue grid on light grey with five red marks along a rising diagonal.

#include "small_pictures.h"

#include <QPainter>

namespace tambri::images {

QImage DessineIcone() {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(QColor(208, 208, 208));
  QPainter p(&image);
  constexpr int Pas = 6;     // five squares of six pixels, lines at 1, 7, .., 31
  constexpr int Origine = 1;
  p.setPen(QColor(0, 40, 200));
  for (int i = 0; i <= 5; ++i) {
    const int t = Origine + i * Pas;
    p.drawLine(t, Origine, t, Origine + 5 * Pas);
    p.drawLine(Origine, t, Origine + 5 * Pas, t);
  }
  p.end();
  for (int i = 0; i < 5; ++i) {
    // Column i, row 4 - i: from the bottom-left square up to the top-right one. Each mark is a
    // crisp X filling the five pixels inside its square.
    const int x0 = Origine + i * Pas + 1;
    const int y0 = Origine + (4 - i) * Pas + 1;
    for (int j = 0; j < 5; ++j) {
      image.setPixelColor(x0 + j, y0 + j, QColor(220, 0, 0));
      image.setPixelColor(x0 + 4 - j, y0 + j, QColor(220, 0, 0));
    }
  }
  return image;
}

}  // namespace tambri::images
