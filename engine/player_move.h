#pragma once
// The player's move, as a click on a cell makes it: refused on an occupied cell or while the
// computer thinks; otherwise the blink, the mark, the run of five, "Key4", the end test and the
// computer's reply, all within the one call.

#include "computer_move.h"
#include "game_state.h"
#include "outward_operations.h"

namespace tambri {

// Plays cell NumCase (1..324) for the player. machine must play on the same state and
// operations. When the move ends the game and a new one is chosen, the computer opens it.
void CoupJoueur(EtatJeu& etat, OperationsExterieures& ops, JoueurMachine& machine, int16_t NumCase);

}  // namespace tambri
