#pragma once
// The player's move, as a click on a cell makes it: refused on an occupied cell or while the
// computer thinks; otherwise the blink, the mark, the run of five, "Key4", the end test and the
// computer's reply, all within the one call.

#include "computer_move.h"

namespace tambri {

// Plays cell NumCase (1..324) for the player, on the game and through the operations of the
// computer player that replies. When the move ends the game and a new one is chosen, the
// computer opens it.
void CoupJoueur(JoueurMachine& machine, int16_t NumCase);

}  // namespace tambri
