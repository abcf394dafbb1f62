#pragma once
// Boards drawn as 18 strings of 18 characters, top row first:
// '.' empty, 'J' the player's mark, 'M' the computer's mark, 'N' a neutral cell.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_state.h"

namespace tambri::test {

inline Grille LitGrille(const std::vector<std::string>& lignes) {
  Grille g;
  EXPECT_EQ(lignes.size(), 18u) << "a board has 18 rows";
  for (int r = 0; r < 18 && r < static_cast<int>(lignes.size()); ++r) {
    EXPECT_EQ(lignes[r].size(), 18u) << "row " << r << " has 18 cells";
    for (int c = 0; c < 18 && c < static_cast<int>(lignes[r].size()); ++c) {
      int16_t& cellule = g(IndiceCase(r, c));
      switch (lignes[r][c]) {
        case '.': cellule = CaseVide; break;
        case 'J': cellule = CaseJoueur; break;
        case 'M': cellule = CaseMachine; break;
        case 'N': cellule = CaseNeutre; break;
        default: ADD_FAILURE() << "unknown cell '" << lignes[r][c] << "' at row " << r;
      }
    }
  }
  return g;
}

// The board drawn back as strings; a value that is no cell value shows as '?'.
inline std::vector<std::string> DessineGrille(const Grille& g) {
  std::vector<std::string> lignes(18, std::string(18, '?'));
  for (int r = 0; r < 18; ++r)
    for (int c = 0; c < 18; ++c) {
      switch (g(IndiceCase(r, c))) {
        case CaseVide: lignes[r][c] = '.'; break;
        case CaseJoueur: lignes[r][c] = 'J'; break;
        case CaseMachine: lignes[r][c] = 'M'; break;
        case CaseNeutre: lignes[r][c] = 'N'; break;
        default: break;
      }
    }
  return lignes;
}

}  // namespace tambri::test
