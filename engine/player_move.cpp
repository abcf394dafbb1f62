#include "player_move.h"

#include "rules.h"
#include "runs.h"

namespace tambri {

void CoupJoueur(JoueurMachine& machine, int16_t NumCase) {
  EtatJeu& etat = machine.etat();
  OperationsExterieures& ops = machine.operations();
  // Both refusals are silent; an occupied cell is refused whatever the pointer.
  if (etat.Plateau(NumCase) != CaseVide) return;
  if (ops.SablierActif()) return;
  ops.ClignoteCase(NumCase, 2, 2);
  etat.Plateau(NumCase) = CaseJoueur;
  ChercheAlignement(etat, ops, NumCase);
  ops.JoueSon("Key4");
  TestFinPartie(etat, ops);
  // Also after a game that this move ended: NbCoups is 0 then, so the computer opens the next one.
  machine.CoupMachine();
}

}  // namespace tambri
