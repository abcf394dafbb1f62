#pragma once
// What the catalogue tests share: the recording platform and a few looks at the window.

#include <QApplication>
#include <QLabel>
#include <QtTest>
#include <memory>

#include "fonts.h"
#include "picture_box.h"
#include "publicite.h"
#include "recording_platform.h"

namespace tambri::test {

inline constexpr QRgb Gris = 0xFFC0C0C0;

// The part of `image` at (x, y) of the size of `attendu` equals `attendu`, pixel for pixel.
inline bool MemesPixels(const QImage& image, int x, int y, const QImage& attendu) {
  const QImage a = attendu.convertToFormat(QImage::Format_RGB32);
  const QImage i = image.convertToFormat(QImage::Format_RGB32);
  for (int py = 0; py < a.height(); ++py)
    for (int px = 0; px < a.width(); ++px)
      if (i.pixel(x + px, y + py) != a.pixel(px, py)) return false;
  return true;
}

// Every pixel of the rectangle has the colour.
inline bool Uni(const QImage& image, const QRect& r, QRgb couleur) {
  const QImage i = image.convertToFormat(QImage::Format_RGB32);
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (i.pixel(x, y) != couleur) return false;
  return true;
}

inline QStringList CaptionsChamps(const Publicite& fenetre) {
  QStringList captions;
  for (QLabel* champ : fenetre.Champ) captions << champ->text();
  return captions;
}

// A recording platform (of the test's kind) and a freshly loaded window, for each test.
template <class Plateforme = RecordingPlatform>
struct FenetreDeTest {
  void Charge() {
    plateforme_ = std::make_unique<Plateforme>();
    fenetre_ = std::make_unique<Publicite>();
  }
  void Decharge() {
    fenetre_.reset();
    plateforme_.reset();
  }

  std::unique_ptr<Plateforme> plateforme_;
  std::unique_ptr<Publicite> fenetre_;
};

}  // namespace tambri::test
