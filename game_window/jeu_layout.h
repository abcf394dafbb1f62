#pragma once
// The game window's layout as its definition gives it, in twips from the top-left corner of the
// client area: the window itself, its controls in stacking order, and the places of the 324 cells.

#include <QRect>
#include <QRgb>
#include <array>
#include <cstdint>

namespace tambri::layout {

inline constexpr int LargeurClient = 6870;  // 458 pixels
inline constexpr int HauteurClient = 7500;  // 500 pixels

inline constexpr QRgb CouleurFond = 0x808080;    // grey, seen where the background picture ends
inline constexpr QRgb CouleurTexte = 0x008000;   // dark green
inline constexpr QRgb CouleurLignes = 0x008000;  // the line across a scored run
inline constexpr int EpaisseurLignes = 2;        // pixels
inline constexpr int DecalageLigne = 100;        // from a cell's top-left corner to the line's end

inline constexpr QRgb Transparent = 0xFFFFFFFF;  // no back colour: the window shows through
// The system's window-text colour where it reads on the control's own background (which such a
// control must have), black or white otherwise.
inline constexpr QRgb TexteSysteme = 0xFFFFFFFE;

enum class Genre {
  BoutonImage,  // command button showing a picture, no caption
  Etiquette,    // label
  Image,        // image: a picture drawn unscaled from its top-left corner
  Ligne,        // line; its rectangle holds the two ends x1, y1, x2, y2
};

struct Police {
  const char* nom;  // nullptr: the window's font
  double points;
  bool gras;
  bool italique;
};

struct Controle {
  const char* nom;
  Genre genre;
  int gauche, haut, largeur, hauteur;
  const char* legende;  // a label's caption, or a button's picture in the resources
  Police police;
  QRgb couleurTexte;
  QRgb couleurFond;  // Transparent for a transparent background
  bool bordure;      // a thin border around a label
  bool centre;       // a label's text centred
};

// The window's font, for controls without one of their own.
inline constexpr Police PoliceFenetre{"MS Sans Serif", 8.25, true, false};

// The visible controls other than the cells, from front to back. The picture stores croixcolore
// and face are never shown and hold only pictures; the cells lie behind every control of this
// table except the last one, ErreurFrappe, which lies behind the cells.
extern const std::array<Controle, 16> Controles;

// The cell image croix(k), k from 1 to 324, in twips.
QRect RectangleCase(int16_t k);

}  // namespace tambri::layout
