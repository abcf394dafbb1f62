/*
 * Measures contrast with the WCAG 2 luminance formula and uses it to pick a text colour that reads
 * on a fixed background, falling back to black or white.
 */
#include "readable_text.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>

namespace tambri {

namespace {

// The relative luminance of an sRGB colour, from 0 (black) to 1 (white).
double Luminance(const QColor& couleur) {
  const auto lineaire = [](double composante) {
    // Each channel is linearised: small values scale straight, larger ones follow the 2.4 power
    // curve.
    return composante <= 0.03928 ? composante / 12.92 : std::pow((composante + 0.055) / 1.055, 2.4);
  };
  const QColor rgb = couleur.toRgb();
  return 0.2126 * lineaire(rgb.redF()) + 0.7152 * lineaire(rgb.greenF()) + 0.0722 * lineaire(rgb.blueF());
}

}  // namespace

double RapportContraste(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  // The 0.05 offset keeps the ratio finite on black: white on black gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TexteLisible(const QColor& texte, const QColor& fond) {
  if (RapportContraste(texte, fond) >= ContrasteLisible) return texte;
  const QColor noir(Qt::black);
  const QColor blanc(Qt::white);
  // On a tie, black wins.
  return RapportContraste(noir, fond) >= RapportContraste(blanc, fond) ? noir : blanc;
}

void FixeFond(QPalette& palette, QPalette::ColorRole roleFond, const QColor& fond, QPalette::ColorRole roleTexte) {
  palette.setColor(roleFond, fond);
  const QPalette systeme = QGuiApplication::palette();
  for (const auto groupe : {QPalette::Active, QPalette::Inactive})
    palette.setColor(groupe, roleTexte, TexteLisible(systeme.color(groupe, roleTexte), fond));
}

}  // namespace tambri
