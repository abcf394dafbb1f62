#pragma once
// The end test that follows every move, and the reset to a new game.

#include "game_state.h"
#include "outward_operations.h"

namespace tambri {

// Counts the move just played; at 6 points or 324 moves runs the end-of-game dialogue.
void TestFinPartie(EtatJeu& etat, OperationsExterieures& ops);

// Empties the board, both scores, the move count and the drawn lines.
void NouvellePartie(EtatJeu& etat, OperationsExterieures& ops);

}  // namespace tambri
