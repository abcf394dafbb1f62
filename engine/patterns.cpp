#include "patterns.h"

namespace tambri {

namespace {
// Code and weight of each known window, in table order. Codes read c0 + 10 c1 + ... + 10000 c4.
constexpr int16_t MotifsConnus[34][2] = {
    {-11000, 1},     // . . . M M
    {-1100, 1},      // . . M M .
    {-110, 1},       // . M M . .
    {-11, 1},        // M M . . .
    {-11100, 10},    // . . M M M
    {-1110, 901},    // . M M M .
    {-111, 10},      // M M M . .
    {-11111, 10000}, // M M M M M
    {11090, 9},      // . M J J J
    {-8890, 9},      // . J J J M
    {1109, 9},       // M J J J .
    {-889, 9},       // J J J M .
    {-8891, 9},      // M J J J M
    {10911, 20000},  // J J M J J
    {-11011, 900},   // M M . M M
    {-11010, 10},    // . M . M M
    {-1101, 10},     // M . M M .
    {-10110, 10},    // . M M . M
    {-1011, 10},     // M M . M .
    {-11101, 900},   // M . M M M
    {-10111, 900},   // M M M . M
    {-11110, 1000},  // . M M M M
    {-1111, 1000},   // M M M M .
    {11109, 10111},  // M J J J J
    {-8889, 10111},  // J J J J M
    {10910, 900},    // . J M J J
    {1091, 900},     // J M J J .
    {9110, 900},     // . J J M J
    {911, 900},      // J J M J .
    {9111, 20000},   // J J J M J
    {11091, 20000},  // J M J J J
    {1110, -19999},  // . J J J .  the player's open three
    {9101, 1001},    // J . J M J
    {10091, 1001},   // J M J . J
};
}  // namespace

void TableMotifs::InitMotifs() {
  for (int i = 0; i < 34; ++i) {
    Motif[i][0] = MotifsConnus[i][0];
    Motif[i][1] = MotifsConnus[i][1];
  }
}

}  // namespace tambri
