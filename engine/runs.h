#pragma once
// Runs of five: finding the first run through the mark just placed, scoring it and neutralising it.

#include "game_state.h"
#include "outward_operations.h"

namespace tambri {

// Looks along the row, the column, the rising and the falling diagonal through NumCase, in that
// order; the first run of five or more equal marks scores one point and five of its cells turn
// neutral. Requires Plateau(NumCase) to hold a mark.
void ChercheAlignement(EtatJeu& etat, OperationsExterieures& ops, int16_t NumCase);

// Draws the run from DebutAlign to FinAlign, pauses around "Pop" and counts the point.
void TraceAlignement(EtatJeu& etat, OperationsExterieures& ops);

}  // namespace tambri
