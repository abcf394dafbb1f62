#pragma once
// Window layouts are kept in twips, as the window definitions give them: 15 twips to a pixel.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace tambri {

inline constexpr int TwipsParPixel = 15;

inline int TwipsVersPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsParPixel)); }
inline double PixelsVersTwips(int pixels) { return static_cast<double>(pixels) * TwipsParPixel; }

inline QRect RectTwips(double gauche, double haut, double largeur, double hauteur) {
  return QRect(TwipsVersPixels(gauche), TwipsVersPixels(haut), TwipsVersPixels(largeur), TwipsVersPixels(hauteur));
}

}  // namespace tambri
