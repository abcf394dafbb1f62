#pragma once
// Static score of a candidate grid: the weights of all 896 windows of five cells on every line.

#include <cstdint>

#include "game_state.h"
#include "patterns.h"

namespace tambri {

class Evaluation {
 public:
  explicit Evaluation(const TableMotifs& motifs);

  void EvalPlateau();  // scores PlateauTest into Valeur
  void CopieTest();
  void TourneTest();
  void EvalLigne(const int16_t& CaseDepart, int32_t& Resultat);
  void EvalColonne(const int16_t& CaseDepart, int32_t& Resultat);
  void EvalDiagGauche(const int16_t& CaseDepart, int32_t& Resultat);
  void EvalDiagBas(const int16_t& CaseDepart, int32_t& Resultat);

  Grille PlateauCopie;
  Grille PlateauTest;
  int16_t DebLigne = 0;
  int16_t DebColonne = 0;
  int16_t IndCase = 0;
  int16_t IndFenetre = 0;
  int16_t DebDiag = 0;
  int32_t Valeur = 0;

 private:
  const TableMotifs& motifs_;
};

}  // namespace tambri
