// The desk: warm brown wood with its grain running down the strip left of the page.

#include "background.h"

#include "hand_drawing.h"

#include <algorithm>
#include <cmath>

namespace tambri::images {
namespace {

// A fixed, cheap hash of a pixel: the fine speckle of the wood.
double Grain(int x, int y) {
  unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<double>((h ^ (h >> 16)) & 0xFFu) / 255.0 - 0.5;
}

int Borne(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

}  // namespace

void DessineBois(QImage& image) {
  // One knot, low on the strip, around which the grain bends.
  const QPointF noeud(66, 250);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const double dx = x - noeud.x();
      const double dy = (y - noeud.y()) / 2.6;
      const double proche = std::exp(-(dx * dx + dy * dy) / 180.0);
      // The grain flows down the plank, drifting slowly sideways; its streaks vary in width.
      const double g = x + 6.0 * std::sin(y / 83.0 + x / 55.0) + 2.5 * Bruit(y / 14.0, 0.37 * x) +
                       9.0 * std::tanh(dx / 4.0) * proche;
      const double veine = 0.5 + 0.5 * std::sin(g * 0.62 + 2.2 * std::sin(g * 0.083) + 0.6 * Bruit(y / 40.0, g));
      const double fibre = 0.5 + 0.5 * std::sin(g * 2.9 + 1.3 * Bruit(y / 6.0, x));
      const double t = 0.55 * veine * veine + 0.15 * fibre + 0.1 * Grain(x / 2, y / 4) + 0.7 * std::exp(-(dx * dx + dy * dy) / 12.0);
      image.setPixelColor(x, y, QColor(Borne(200 - 70 * t), Borne(142 - 56 * t), Borne(84 - 40 * t)));
    }
  }
}

}  // namespace tambri::images
