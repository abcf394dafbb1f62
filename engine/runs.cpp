#include "runs.h"

namespace tambri {

namespace {

struct Direction {
  int premierPas;  // the walk that sets DebutAlign
  int secondPas;   // the walk that sets FinAlign
};

// Row, column, rising diagonal, falling diagonal: the first run found in this order is scored.
constexpr Direction Directions[] = {{-1, +1}, {-18, +18}, {-17, +17}, {+19, -19}};

// 0, 18, 36, .., 324 when premier is 0; 18, 36, .., 324 when premier is 18.
bool FinDeLigne(int pos, int premier) { return pos >= premier && pos <= NbCases && pos % 18 == 0; }

// 1, 19, 37, .., dernier (307 or 325).
bool DebutDeLigne(int pos, int dernier) { return pos >= 1 && pos <= dernier && (pos - 1) % 18 == 0; }

// The position after one step, or 0 (the off-board cell) when the step has left the 18 x 18 square
// through any of its edges, including a wrap from one row's end to the next row's start.
int Avance(int pos, int pas) {
  const int nouvelle = pos + pas;
  bool dehors = false;
  switch (pas) {
    case -1: dehors = FinDeLigne(nouvelle, 0); break;
    case +1: dehors = DebutDeLigne(nouvelle, 325); break;
    case -18: dehors = nouvelle < 1; break;
    case +18: dehors = nouvelle > NbCases; break;
    case -17: dehors = DebutDeLigne(nouvelle, 325) || nouvelle < 1; break;
    case +17: dehors = FinDeLigne(nouvelle, 18) || nouvelle > NbCases; break;
    case +19: dehors = DebutDeLigne(nouvelle, 307) || nouvelle > NbCases; break;
    case -19: dehors = FinDeLigne(nouvelle, 18) || nouvelle < 1; break;
    default: assert(false && "not a step between neighbouring cells");
  }
  return dehors ? 0 : nouvelle;
}

// Walks from NumCase while the cells hold its mark; returns the last cell that held it.
// Every step counts, the one that ends the walk included.
int Marche(const EtatJeu& etat, int NumCase, int pas, int& compteur) {
  const int16_t marque = etat.Plateau(NumCase);
  int pos = NumCase;
  int derniere = pos;
  do {
    derniere = pos;
    pos = Avance(pos, pas);
    ++compteur;
  } while (etat.Plateau(pos) == marque);
  return derniere;
}

}  // namespace

void ChercheAlignement(EtatJeu& etat, OperationsExterieures& ops, int16_t NumCase) {
  assert((etat.Plateau(NumCase) == CaseJoueur || etat.Plateau(NumCase) == CaseMachine) &&
         "a run is looked for only through a mark");
  for (const Direction& d : Directions) {
    int compteur = 0;
    etat.DebutAlign = static_cast<int16_t>(Marche(etat, NumCase, d.premierPas, compteur));
    etat.FinAlign = static_cast<int16_t>(Marche(etat, NumCase, d.secondPas, compteur));
    const int longueur = compteur - 1;
    // A longer run gives up the five cells nearest DebutAlign. Without a run FinAlign may lie
    // off the board: it is kept as state only and never read as a cell then.
    etat.FinAlign = static_cast<int16_t>(etat.DebutAlign + 4 * d.secondPas);
    if (longueur >= 5) {
      // The point goes to the owner read before the cells turn neutral.
      TraceAlignement(etat, ops);
      for (int i = 0; i < 5; ++i) etat.Plateau(etat.DebutAlign + i * d.secondPas) = CaseNeutre;
      return;  // one run per move
    }
  }
}

void TraceAlignement(EtatJeu& etat, OperationsExterieures& ops) {
  ops.TraceLigne(etat.DebutAlign, etat.FinAlign);
  ops.Sleep(500);
  ops.JoueSon("Pop");
  ops.Sleep(500);
  const int16_t camp = etat.Plateau(etat.DebutAlign) == CaseMachine ? 1 : 0;
  etat.Points[camp] = static_cast<int16_t>(etat.Points[camp] + 1);
  ops.AfficheNote(camp, etat.Points[camp]);
}

}  // namespace tambri
