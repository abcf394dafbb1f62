#include "patterns.h"
