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
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // The grain flows down the plank and swirls gently; streaks repeat about every 7 pixels.
      const double g = x + 5.0 * std::sin(y / 61.0 + 0.8) + 2.5 * Bruit(y / 9.0, x / 40.0) +
                       3.0 * std::sin((x - 40) / 30.0) * std::sin(y / 47.0);
      const double veine = 0.5 + 0.5 * std::sin(g * 0.9 + 1.8 * std::sin(g * 0.11));
      const double fibre = 0.5 + 0.5 * std::sin(x * 2.7 + 0.7 * Bruit(y / 5.0, x));
      const double t = 0.65 * veine + 0.15 * fibre + 0.12 * Grain(x, y / 3);
      image.setPixelColor(x, y, QColor(Borne(196 - 62 * t), Borne(138 - 50 * t), Borne(80 - 36 * t)));
    }
  }
}

}  // namespace tambri::images
