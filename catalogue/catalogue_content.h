#pragma once
// The maker's other titles shown by the catalogue: one entry per product button.

#include <QString>
#include <array>

namespace tambri {

struct TitreCatalogue {
  QString nomCourt;              // the product button's caption
  QString icone;                 // resource path of the button's picture
  std::array<QString, 9> fiche;  // the nine field texts, as the catalogue table holds them
  QString description;           // a paragraph of French prose
  QString ecran;                 // resource path of the 300 x 220 screenshot
};

// Titles 1 to 5, in the order of the product buttons (element 0 is title 1).
const std::array<TitreCatalogue, 5>& Catalogue();

}  // namespace tambri
