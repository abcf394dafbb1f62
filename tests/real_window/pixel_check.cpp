// Counts the pixels of one colour family inside a rectangle of a screenshot.
// Usage: pixel_check <png> <blue|red|black|yellow|darkgreen|colourful> <x> <y> <w> <h> <min>
// Prints the count and exits 0 when it reaches <min>, 1 otherwise, 2 on bad input.

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <functional>
#include <map>

namespace {

using Predicat = std::function<bool(const QColor&)>;

// Each family is a test on the pixel's red, green and blue channels, except colourful, which uses
// HSV saturation and value; a pixel can fall in several families, e.g. (255, 255, 0) is both
// yellow and colourful.
const std::map<QString, Predicat>& familles() {
  // Built once on the first call and returned by reference, so that find and end in main compare
  // iterators of the same map.
  static const std::map<QString, Predicat> f = {
      {"blue", [](const QColor& c) { return c.blue() > 150 && c.red() < 110 && c.green() < 110; }},
      {"red", [](const QColor& c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; }},
      {"black", [](const QColor& c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; }},
      {"yellow", [](const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() < 90; }},
      {"darkgreen", [](const QColor& c) { return c.green() > 90 && c.red() < 60 && c.blue() < 60; }},
      {"colourful", [](const QColor& c) { return c.hsvSaturation() > 90 && c.value() > 60; }},
  };
  return f;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc != 8) {
    std::fprintf(stderr, "usage: pixel_check <png> <family> <x> <y> <w> <h> <min>\n");
    return 2;
  }
  const QImage image(QString::fromLocal8Bit(argv[1]));
  const auto famille = familles().find(QString::fromLatin1(argv[2]));
  if (image.isNull() || famille == familles().end()) {
    std::fprintf(stderr, "pixel_check: cannot read %s or unknown family %s\n", argv[1], argv[2]);
    return 2;
  }
  const int x = std::atoi(argv[3]), y = std::atoi(argv[4]), w = std::atoi(argv[5]), h = std::atoi(argv[6]);
  const int minimum = std::atoi(argv[7]);
  int compte = 0;
  // The rectangle may reach past the image: valid() skips those pixels, so on a 100×100 image
  // x=90, w=20 counts columns 90 to 99 only; a zero or negative width or height counts nothing.
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (image.valid(i, j) && famille->second(image.pixelColor(i, j))) ++compte;
  std::printf("%d\n", compte);
  // A count equal to the minimum passes, and a minimum of 0 always passes.
  return compte >= minimum ? 0 : 1;
}
