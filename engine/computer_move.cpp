#include "computer_move.h"
