#pragma once
// Boards for the computer player's tests: drawn as 18 rows of '.', 'J', 'M', 'N', or listed as marks.

#include <array>
#include <initializer_list>
#include <string>

#include "game_state.h"

namespace tambri::test {

inline int16_t ValeurDeSymbole(char c) {
  switch (c) {
    case 'J': return CaseJoueur;
    case 'M': return CaseMachine;
    case 'N': return CaseNeutre;
    default: return CaseVide;
  }
}

// Each row string holds 18 symbols; the top row comes first.
inline Grille GrilleDessinee(const std::array<std::string, 18>& lignes) {
  Grille g;
  for (int r = 0; r < 18; ++r)
    for (int c = 0; c < 18; ++c) g(IndiceCase(r, c)) = ValeurDeSymbole(lignes[static_cast<std::size_t>(r)].at(static_cast<std::size_t>(c)));
  return g;
}

struct Marque {
  int ligne;
  int colonne;
  char symbole;
};

inline Grille GrilleAvec(std::initializer_list<Marque> marques) {
  Grille g;
  for (const auto& m : marques) g(IndiceCase(m.ligne, m.colonne)) = ValeurDeSymbole(m.symbole);
  return g;
}

inline int16_t NbCasesOccupees(const Grille& g) {
  int16_t n = 0;
  for (int k = 1; k <= NbCases; ++k) n += g(k) != CaseVide;
  return n;
}

}  // namespace tambri::test
