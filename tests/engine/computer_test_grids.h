#pragma once
// Boards for the computer player's tests listed as marks; boards drawn as rows come from
// board_drawing.h.

#include <initializer_list>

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
