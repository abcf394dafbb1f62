/*
 * Holds the game window's control table and works out where each of the 324 cells lies, in twips.
 * A cell number is split into a row and a column of 18. The top comes from the row, and for row 3
 * also from the column. The left edge comes from the table of single-cell exceptions if the cell
 * is listed there, or else from the band of rows the cell belongs to.
 */
#include "jeu_layout.h"

namespace tambri::layout {

namespace {

// Plain colours written as 0xRRGGBB have a zero top byte. They can never equal the Transparent or
// TexteSysteme markers, whose top byte is FF.
constexpr QRgb Noir = 0x000000;
constexpr QRgb Vert = 0x00FF00;
constexpr QRgb Rouge = 0xC00000;
constexpr QRgb Bleu = 0x0000C0;
constexpr QRgb CyanClair = 0xC0FFFF;

// A null name with no size: the control keeps the window's font.
constexpr Police SansPolice{nullptr, 0, false, false};
constexpr Police Arial = {"Arial", 9.75, true, false};
constexpr Police ArialItalique = {"Arial", 9.75, true, true};
constexpr Police Score = {"MS Sans Serif", 13.5, true, true};

// All five buttons share the left edge 75 and the size 700 by 735 twips, and the picture's
// resource path rides in legende. Their tops step by 1200 twips, except the last step, which is
// 1080.
constexpr Controle Bouton(const char* nom, int haut, const char* image) {
  return {nom, Genre::BoutonImage, 75, haut, 700, 735, image, SansPolice, Noir, Transparent, false, false};
}

}  // namespace

// Each Line1 entry is two ends, x1, y1, x2, y2. It runs between its AffNote (tops 6150 to 6495)
// and its LabelTotal (from 6570). ErreurFrappe covers most of the client area, so it catches
// clicks that land beside the cells.
const std::array<Controle, 16> Controles = {{
    Bouton("VOLUPUB", 1680, ":/jeu/bouton_volupub.png"),
    Bouton("BoutonAide", 2880, ":/jeu/bouton_aide.png"),
    Bouton("BoutonIdentite", 4080, ":/jeu/bouton_identite.png"),
    Bouton("BoutonWeb", 5280, ":/jeu/bouton_web.png"),
    Bouton("BoutonFin", 6360, ":/jeu/bouton_fin.png"),
    {"MsgAide", Genre::Etiquette, 0, 0, 1635, 285, "?", ArialItalique, TexteSysteme, CyanClair, true, true},
    {"Label1", Genre::Etiquette, 600, 1080, 195, 285, "%", Arial, Vert, Noir, false, false},
    {"Smiley", Genre::Image, 180, 360, 585, 615, nullptr, SansPolice, Noir, Transparent, false, false},
    {"AffPourcent", Genre::Etiquette, 120, 1080, 525, 285, "000", Arial, Vert, Noir, true, true},
    {"LabelTotal(1)", Genre::Etiquette, 4860, 6570, 375, 345, "6", Score, Rouge, Transparent, false, false},
    {"Line1(1)", Genre::Ligne, 4740, 6540, 5190, 6450, nullptr, SansPolice, Rouge, Transparent, false, false},
    {"AffNote(1)", Genre::Etiquette, 4860, 6150, 345, 345, "0", Score, Rouge, Transparent, false, false},
    {"LabelTotal(0)", Genre::Etiquette, 3210, 6570, 405, 345, "6", Score, Bleu, Transparent, false, false},
    {"Line1(0)", Genre::Ligne, 3090, 6540, 3540, 6450, nullptr, SansPolice, Bleu, Transparent, false, false},
    {"AffNote(0)", Genre::Etiquette, 3210, 6150, 345, 345, "0", Score, Bleu, Transparent, false, false},
    {"ErreurFrappe", Genre::Etiquette, 1140, 150, 5535, 7155, "", SansPolice, CouleurTexte, Transparent, false,
     false},
}};

namespace {

// Left edges by band of rows: rows 0 to 3, 4 to 8, 9 to 17.
constexpr int GaucheBandes[3][18] = {
    {2025, 2250, 2475, 2745, 2970, 3195, 3420, 3690, 3915, 4140, 4365, 4590, 4860, 5085, 5310, 5535, 5805, 6030},
    {2010, 2235, 2460, 2730, 2955, 3180, 3405, 3675, 3900, 4140, 4365, 4590, 4860, 5085, 5310, 5535, 5805, 6030},
    {1980, 2220, 2490, 2700, 2970, 3210, 3420, 3660, 3900, 4140, 4380, 4620, 4830, 5100, 5340, 5550, 5790, 6030},
};

// The cells that follow the hand-drawn grid rather than their band.
struct Ecart {
  // One listed cell, by row and column from 0, and the left edge in twips that replaces its band's
  // value.
  int ligne, colonne, gauche;
};
// GaucheCase returns the first entry that matches; every (row, column) pair appears only once.
constexpr Ecart Ecarts[] = {
    {0, 3, 2700},   {0, 7, 3645},
    {9, 12, 4860},  {9, 15, 5580},  {9, 16, 5820},  {9, 17, 6060},  {9, 14, 5310},
    {11, 12, 4860}, {11, 15, 5580}, {11, 16, 5820}, {11, 17, 6060},
    {13, 12, 4860}, {13, 15, 5580}, {13, 16, 5820}, {13, 17, 6060}, {13, 14, 5310},
    {10, 9, 4110},
    {12, 10, 4350}, {14, 10, 4350},
    {15, 12, 4860},
    {16, 9, 4110},  {16, 10, 4350}, {17, 9, 4110},  {17, 10, 4350},
};

// Rows 0 to 3 sit at uneven heights. From row 4 on, the rows step by 240 twips, so row 17 is at
// 2550 + 240 × 13 = 5670.
int HautCase(int ligne, int colonne) {
  switch (ligne) {
    case 0: return 1620;
    case 1: return 1845;
    case 2: return 2070;
    case 3: return colonne <= 8 ? 2325 : 2310;
    default: return 2550 + 240 * (ligne - 4);
  }
}

// For row 10, column 9, the exception 4110 wins over band 2's 4140.
int GaucheCase(int ligne, int colonne) {
  for (const Ecart& e : Ecarts)
    if (e.ligne == ligne && e.colonne == colonne) return e.gauche;
  const int bande = ligne <= 3 ? 0 : ligne <= 8 ? 1 : 2;
  return GaucheBandes[bande][colonne];
}

}  // namespace

// k must run from 1 to 324 so that row and column stay within 0 to 17. For example, k = 172 gives
// row 9 and column 9, which has no exception, so the band value 4140 applies. Its top is 2550 +
// 240 × 5 = 3750, so the rectangle is (4140, 3750, 255, 240).
QRect RectangleCase(int16_t k) {
  const int ligne = (k - 1) / 18;
  const int colonne = (k - 1) % 18;
  // Cells 1 to 7 are 240 twips wide; cell 8 and every later cell are 255.
  const int largeur = k <= 7 ? 240 : 255;
  return QRect(GaucheCase(ligne, colonne), HautCase(ligne, colonne), largeur, 240);
}

}  // namespace tambri::layout
