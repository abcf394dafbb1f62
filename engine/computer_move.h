#pragma once
// The computer's reply: a random opening in the centre, then a one-move search over every empty
// cell, scored by the board evaluation; the chosen cell is then played as the computer's move.

#include "evaluation.h"
#include "game_state.h"
#include "outward_operations.h"
#include "patterns.h"
#include "random_source.h"

namespace tambri {

class JoueurMachine {
 public:
  JoueurMachine(EtatJeu& etat, OperationsExterieures& ops, SourceHasard& hasard, const TableMotifs& motifs);

  void CoupMachine();      // the whole reply, ending in JoueCaseChoisie
  void CoupHasard();       // random cell of the central 6 x 6 square, then JoueCaseChoisie
  void JoueCaseChoisie();  // plays CaseChoisie for the computer
  void CopiePlateau();     // PlateauTest(1..324) = Plateau(1..324)
  // The scan of cells 1..324 with its percentage and mood: leaves the best empty cell in
  // CaseChoisie without playing it.
  void ChercheCase();
  static double Log10(const int32_t& Nombre);
  // The mood from the spread between the best and the worst score: 0 (angry) to 5 (laughing).
  static int16_t CalculeHumeur(int32_t ValeurMax, int32_t ValeurMin);

  int16_t CaseTest = 0;

  // The game it plays in and the operations it plays through, shared with the player's moves.
  EtatJeu& etat() { return etat_; }
  OperationsExterieures& operations() { return ops_; }

 private:
  EtatJeu& etat_;
  OperationsExterieures& ops_;
  SourceHasard& hasard_;
  Evaluation evaluation_;
};

}  // namespace tambri
