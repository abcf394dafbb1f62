/*
 * Snaps drawn pictures onto the sixteen-colour palette and checks them against it.
 * RameneALaPalette leaves every pixel either fully transparent or a palette colour at full
 * opacity. Those are exactly the two cases NUtiliseQueLaPalette accepts, so its output passes that
 * check.
 */
#include "palette.h"

#include <algorithm>

namespace tambri::images {

QImage ImageVide(int largeur, int hauteur) {
  QImage image(largeur, hauteur, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  return image;
}

namespace {
// Squared RGB distance with alpha ignored; the square root is skipped because only the ordering
// matters.
int Distance(const QColor& a, const QColor& b) {
  const int r = a.red() - b.red(), v = a.green() - b.green(), bl = a.blue() - b.blue();
  return r * r + v * v + bl * bl;
}
}  // namespace

QImage RameneALaPalette(const QImage& source) {
  QImage image = source.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // Antialiased edges are cut at half opacity: alpha 127 becomes transparent, and alpha 128
      // becomes an opaque palette colour.
      if (c.alpha() < 128) {
        image.setPixelColor(x, y, Qt::transparent);
        continue;
      }
      // Ties go to the earlier palette entry: (96,96,96) lies 3072 from both Gris and GrisFonce,
      // so it becomes Gris.
      image.setPixelColor(x, y, *std::min_element(Palette.begin(), Palette.end(), [&](const QColor& a, const QColor& b) {
        return Distance(a, c) < Distance(b, c);
      }));
    }
  return image;
}

bool NUtiliseQueLaPalette(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() == 0) continue;
      if (c.alpha() != 255 || std::find(Palette.begin(), Palette.end(), c) == Palette.end()) return false;
    }
  return true;
}

}  // namespace tambri::images
