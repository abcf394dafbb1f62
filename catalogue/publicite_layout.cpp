#include "publicite_layout.h"

#include <array>
#include <stdexcept>
#include <string>

namespace tambri::publicite {

namespace {

constexpr QRgb Noir = 0xFF000000;
constexpr QRgb Rouge = 0xFFFF0000;
constexpr QRgb RougeSombre = 0xFF800000;
constexpr QRgb Gris = Fond;

// name, left, top, width, height, caption, font, points, bold, text colour, background
constexpr std::array<Definition, 12> TableControles{{
    {"RetourJeu", 6450, 5400, 1800, 1100, "Quitte", "MS Sans Serif", 9.75, false, {}, {}},
    {"ButtonSoft(1)", 120, 5400, 1215, 1100, nullptr, "MS Sans Serif", 8.25, false, {}, {}},
    {"ButtonSoft(2)", 1320, 5400, 1215, 1100, nullptr, "MS Sans Serif", 8.25, false, {}, {}},
    {"ButtonSoft(3)", 2520, 5400, 1215, 1100, nullptr, "MS Sans Serif", 8.25, false, {}, {}},
    {"ButtonSoft(4)", 3720, 5400, 1215, 1100, nullptr, "MS Sans Serif", 8.25, false, {}, {}},
    {"ButtonSoft(5)", 4920, 5400, 1215, 1100, nullptr, "MS Sans Serif", 8.25, false, {}, {}},
    {"BoutonInternet", 130, 1500, 3650, 285, "Site Web Volutrem", "Arial", 8.25, false, {}, {}},
    {"ImageSoft", 3900, 30, 4365, 3135, nullptr, nullptr, 0, false, {}, Noir},
    {"Appuyer", 480, 1110, 3795, 1995, "CLIQUEZ SUR UN DES BOUTONS CI-DESSOUS", "Arial", 13.5, true, Rouge, {}},
    {"Panel3D1", 90, 3330, 8175, 1935, "Description", "Arial", 8.25, true, {}, {}},
    {"Descript", 180, 380, 7815, 1400, "Les sharewares de VOLUTREM", "Arial", 9, true, RougeSombre, {}},
    {"CadreTitre", 120, 1740, 3675, 1450, "SHAREWARE", "Arial", 8.25, true, {}, {}},
}};

// Two columns, four rows; neighbouring fields overlap by 15 twips so their borders coincide. Their
// text takes the window's: the system's window-text colour where it reads on the grey.
constexpr std::array<Definition, 8> TableChamps{{
    {"Champ(0)", 90, 330, 1425, 255, " version:", "Arial", 8.25, true, {}, Gris},
    {"Champ(1)", 1500, 330, 2085, 255, " type:", "Arial", 8.25, false, {}, Gris},
    {"Champ(2)", 90, 570, 1425, 255, " licence:", "Arial", 8.25, true, {}, Gris},
    {"Champ(3)", 1500, 570, 2085, 255, " langue:", "Arial", 8.25, false, {}, Gris},
    {"Champ(4)", 90, 810, 1425, 255, " mode:", "Arial", 8.25, true, {}, Gris},
    {"Champ(5)", 1500, 810, 2085, 255, " multimedia:", "Arial", 8.25, false, {}, Gris},
    {"Champ(6)", 90, 1050, 1425, 255, " taille:", "Arial", 8.25, true, {}, Gris},
    {"Champ(7)", 1500, 1050, 2085, 255, " OS:", "Arial", 8.25, false, {}, Gris},
}};

// The title and bar targets, then the sources below the client area (sized to their picture
// plus a one-pixel border). The bar targets lie in front of the title box.
constexpr std::array<Definition, 8> TableBoites{{
    {"ImageTitre", 60, 0, 3705, 1485, nullptr, nullptr, 0, false, {}, Gris},
    {"ImageBarre(1)", -60, 1050, 3525, 135, nullptr, nullptr, 0, false, {}, Gris},
    {"ImageBarre(2)", -60, 1200, 3525, 135, nullptr, nullptr, 0, false, {}, Gris},
    {"ImageBarre(3)", -60, 1350, 3525, 135, nullptr, nullptr, 0, false, {}, Gris},
    {"ImageSource(0)", 120, 7400, 3210, 705, nullptr, nullptr, 0, false, {}, Gris},
    {"ImageSource(1)", 90, 7920, 3255, 90, nullptr, nullptr, 0, false, {}, Gris},
    {"ImageSource(2)", 60, 8160, 2985, 90, nullptr, nullptr, 0, false, {}, Gris},
    {"ImageSource(3)", 60, 8370, 2580, 90, nullptr, nullptr, 0, false, {}, Gris},
}};

}  // namespace

std::span<const Definition> Controles() { return TableControles; }
std::span<const Definition> Champs() { return TableChamps; }
std::span<const Definition> BoitesEntete() { return TableBoites; }

const Definition& Controle(std::string_view nom) {
  for (auto table : {Controles(), Champs(), BoitesEntete()})
    for (const Definition& d : table)
      if (d.nom == nom) return d;
  throw std::logic_error("no control named " + std::string(nom));
}

}  // namespace tambri::publicite
