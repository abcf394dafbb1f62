#include "cell_positions.h"

#include "twips.h"

#include <array>

namespace tambri::images {
namespace {

// Top edge of row r, in twips; row 3 is drawn one step higher from column 9 on.
int HautTwips(int r, int c) {
  if (r <= 2) return std::array{1620, 1845, 2070}[static_cast<std::size_t>(r)];
  if (r == 3) return c <= 8 ? 2325 : 2310;
  return 2550 + 240 * (r - 4);
}

// Left edge of each column, by band of rows, in twips.
constexpr std::array<int, NbColonnes> GaucheLignes0a3 = {2025, 2250, 2475, 2745, 2970, 3195, 3420, 3690, 3915,
                                                         4140, 4365, 4590, 4860, 5085, 5310, 5535, 5805, 6030};
constexpr std::array<int, NbColonnes> GaucheLignes4a8 = {2010, 2235, 2460, 2730, 2955, 3180, 3405, 3675, 3900,
                                                         4140, 4365, 4590, 4860, 5085, 5310, 5535, 5805, 6030};
constexpr std::array<int, NbColonnes> GaucheLignes9a17 = {1980, 2220, 2490, 2700, 2970, 3210, 3420, 3660, 3900,
                                                          4140, 4380, 4620, 4830, 5100, 5340, 5550, 5790, 6030};

// The cells that lie off their band: row, column, left edge in twips.
struct CaseHorsBande {
  int ligne;
  int colonne;
  int gauche;
};
constexpr CaseHorsBande HorsBande[] = {
    {0, 3, 2700},   {0, 7, 3645},                                                  // row 0
    {9, 12, 4860},  {9, 14, 5310},  {9, 15, 5580},  {9, 16, 5820},  {9, 17, 6060},    // row 9
    {10, 9, 4110},                                                                  // row 10
    {11, 12, 4860}, {11, 15, 5580}, {11, 16, 5820}, {11, 17, 6060},                   // row 11
    {12, 10, 4350},                                                                 // row 12
    {13, 12, 4860}, {13, 14, 5310}, {13, 15, 5580}, {13, 16, 5820}, {13, 17, 6060},   // row 13
    {14, 10, 4350},                                                                 // row 14
    {15, 12, 4860},                                                                 // row 15
    {16, 9, 4110},  {16, 10, 4350}, {17, 9, 4110},  {17, 10, 4350},                   // rows 16, 17
};

int GaucheTwips(int r, int c) {
  for (const CaseHorsBande& h : HorsBande)
    if (h.ligne == r && h.colonne == c) return h.gauche;
  const auto i = static_cast<std::size_t>(c);
  if (r <= 3) return GaucheLignes0a3[i];
  if (r <= 8) return GaucheLignes4a8[i];
  return GaucheLignes9a17[i];
}

}  // namespace

QPoint CaseTwips(int k) {
  const int r = (k - 1) / NbColonnes;
  const int c = (k - 1) % NbColonnes;
  return {GaucheTwips(r, c), HautTwips(r, c)};
}

QPoint CasePixels(int k) {
  const QPoint t = CaseTwips(k);
  return {TwipsVersPixels(t.x()), TwipsVersPixels(t.y())};
}

QPoint CasePixels(int r, int c) { return CasePixels(r * NbColonnes + c + 1); }

int LargeurCasePixels(int k) { return TwipsVersPixels(k <= 7 ? 240 : 255); }

QRect BoiteCroix(int k) { return QRect(CasePixels(k) + QPoint(3, 2), QSize(9, 9)); }

}  // namespace tambri::images
