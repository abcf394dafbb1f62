#pragma once
// Static score of a candidate grid: the weights of all 896 windows of five cells on every line.
// Owns the candidate grid PlateauTest and the grid PlateauCopie that the line evaluators read.

#include <cstdint>

#include "game_state.h"
#include "patterns.h"

namespace tambri {

class Evaluation {
 public:
  explicit Evaluation(const TableMotifs& motifs);

  void EvalPlateau();  // scores PlateauTest into Valeur
  void CopieTest();    // PlateauCopie = PlateauTest, cells 1..324
  void TourneTest();   // PlateauCopie = PlateauTest turned a quarter turn clockwise
  // Each scores one line of PlateauCopie, from its start cell in its walk direction.
  void EvalLigne(const int16_t& CaseDepart, int32_t& Resultat);       // a row, rightwards
  void EvalColonne(const int16_t& CaseDepart, int32_t& Resultat);     // a column, downwards
  void EvalDiagGauche(const int16_t& CaseDepart, int32_t& Resultat);  // up-right from column 0
  void EvalDiagBas(const int16_t& CaseDepart, int32_t& Resultat);     // up-right from row 17

  Grille PlateauCopie;
  Grille PlateauTest;
  int16_t DebLigne = 0;
  int16_t DebColonne = 0;
  int16_t DebDiag = 0;
  int32_t Valeur = 0;

 private:
  // The scheme shared by the four evaluators: nbCases cells from premiere, pas apart.
  int32_t EvalSuite(int16_t premiere, int16_t pas, int16_t nbCases) const;
  void EvalDiagonales(int32_t& r);

  const TableMotifs& motifs_;
};

}  // namespace tambri
