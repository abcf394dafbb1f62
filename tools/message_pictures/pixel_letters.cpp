/*
 * Stamps characters from a fixed table of 7-row by 5-column bitmaps, where '#' marks a filled
 * pixel. Caractere paints each filled cell as a square echelle pixels wide. Mot places characters
 * 6 pixels apart at scale 1, and LargeurMot gives the width Mot returns, so callers can centre a
 * word before stamping it.
 */
#include "pixel_letters.h"

#include <QPainter>
#include <array>
#include <map>

namespace tambri::images {

namespace {

using Dessin = std::array<const char*, 7>;

const std::map<char, Dessin>& Lettres() {
  static const std::map<char, Dessin> lettres = {
      {'S', {".###.", "#...#", "#....", ".###.", "....#", "#...#", ".###."}},
      {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
      {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
      {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
      {'N', {"#...#", "##..#", "#.#.#", "#.#.#", "#..##", "#...#", "#...#"}},
      {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
      {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
      {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
      {'i', {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."}},
  };
  return lettres;
}

constexpr int Largeur = 5;

}  // namespace

void Caractere(QImage& image, char c, int x, int y, int echelle, const QColor& couleur) {
  // at() throws std::out_of_range for any character missing from the table, such as a lowercase
  // letter other than 'i'.
  const Dessin& dessin = Lettres().at(c);
  QPainter p(&image);
  for (int ligne = 0; ligne < static_cast<int>(dessin.size()); ++ligne)
    for (int colonne = 0; colonne < Largeur; ++colonne)
      if (dessin[static_cast<size_t>(ligne)][colonne] == '#')
        p.fillRect(x + colonne * echelle, y + ligne * echelle, echelle, echelle, couleur);
}

// Each letter takes 5 pixels plus a 1-pixel gap, with the last gap dropped: "STOP" gives 4 x 6 - 1
// = 23, which centres at x = (32 - 23) / 2 = 4.
int LargeurMot(const QString& mot) { return static_cast<int>(mot.size()) * (Largeur + 1) - 1; }

int Mot(QImage& image, const QString& mot, int x, int y, const QColor& couleur) {
  // The step is fixed at 6 pixels and the scale at 1, so Mot cannot stamp scaled words.
  for (int i = 0; i < mot.size(); ++i) Caractere(image, mot.at(i).toLatin1(), x + i * (Largeur + 1), y, 1, couleur);
  return LargeurMot(mot);
}

}  // namespace tambri::images
