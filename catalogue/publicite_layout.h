#pragma once
// The catalogue window's definition: its size, caption, colours and the place, caption, font and
// colours of every control, in twips relative to the control's container.

#include <QColor>
#include <optional>
#include <span>
#include <string_view>

namespace tambri::publicite {

inline constexpr const char* Caption = "CATALOGUE DES SHAREWARES VOLUTREM";
inline constexpr double LargeurTwips = 8355;  // client area
inline constexpr double HauteurTwips = 6645;
inline constexpr QRgb Fond = 0xFFC0C0C0;  // light grey, also the header boxes' background

struct Definition {
  std::string_view nom;  // array members carry their index: "ButtonSoft(3)"
  double gauche, haut, largeur, hauteur;
  const char* caption;  // UTF-8; nullptr when the control has none or takes it from the catalogue
  const char* police;   // nullptr: the window's default font (MS Sans Serif 8.25 bold)
  double points;
  bool gras;
  std::optional<QRgb> texte;
  std::optional<QRgb> fond;
};

// The visible controls of the window, the header boxes and the detail fields of CadreTitre.
std::span<const Definition> Controles();
std::span<const Definition> Champs();
std::span<const Definition> BoitesEntete();

// The definition of a control by name, searched in the three tables.
const Definition& Controle(std::string_view nom);

}  // namespace tambri::publicite
