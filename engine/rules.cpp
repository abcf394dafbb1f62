#include "rules.h"

namespace tambri {

void TestFinPartie(EtatJeu& etat, OperationsExterieures& ops) {
  etat.NbCoups = static_cast<int16_t>(etat.NbCoups + 1);
  // Scores rise one point at a time and this test follows every move, so 6 is met exactly.
  if (etat.Points[0] == 6 || etat.Points[1] == 6) {
    ops.FinDePartie();
    return;
  }
  if (etat.NbCoups >= NbCases) ops.FinDePartie();
}

void NouvellePartie(EtatJeu& etat, OperationsExterieures& ops) {
  for (int16_t k = 1; k <= NbCases; ++k) {
    ops.AfficheCase(k, 0);
    etat.Plateau(k) = CaseVide;
  }
  etat.Points[0] = 0;
  etat.Points[1] = 0;
  ops.AfficheNote(0, 0);
  ops.AfficheNote(1, 0);
  etat.NbCoups = 0;
  ops.EffaceLignes();
  // CaseChoisie, the mood face and the progress label stay as they are.
}

}  // namespace tambri
