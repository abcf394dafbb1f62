#pragma once
// The page of the notebook inside the background picture, and the places that the game window
// covers with its own controls (kept plain so that they read).

#include <QColor>
#include <QRect>

namespace tambri::images {

inline constexpr int LargeurFond = 459;
inline constexpr int HauteurFond = 502;

// The page runs off the top of the picture; the wood shows left of it, its shadow right and below.
inline constexpr int PageGauche = 86;
inline constexpr int PageDroite = 449;  // first column past the page
inline constexpr int PageBas = 492;     // first row past the page

inline const QColor CouleurPapier(255, 255, 217);
inline const QColor CouleurReglure(36, 46, 140);

}  // namespace tambri::images
