#pragma once
// Measures whether a control's text can be read, on the picture of its window as it is drawn.

#include <QPalette>
#include <QWidget>

namespace tambri::test {

// The contrast ratio between a control's text and what it is drawn on, measured on the picture of
// its window. The text's pixels are those of the control (less its children) that change when the
// control's text colours alone are changed; what it is drawn on is the most common colour among
// the other pixels around them; the text is its pixel that stands out most from that. 0 when the
// control draws no text.
double ContrasteDuTexte(QWidget& controle);

// A dark colour scheme as desktops give it (qt6ct's "darker"): near-white text on dark greys.
QPalette PaletteSombre();

// The data of a test tried under both colour schemes: a column "sombre", a row for each scheme.
void LignesSchemas();

// For the life of the object, the dark scheme is the system's when `sombre`; the light one it
// replaced, the default, stays at hand.
class SchemaDeCouleurs {
 public:
  explicit SchemaDeCouleurs(bool sombre);
  ~SchemaDeCouleurs();
  SchemaDeCouleurs(const SchemaDeCouleurs&) = delete;
  SchemaDeCouleurs& operator=(const SchemaDeCouleurs&) = delete;
  const QPalette& Clair() const { return clair_; }

 private:
  QPalette clair_;
};

}  // namespace tambri::test
