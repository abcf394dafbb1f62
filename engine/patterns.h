#pragma once
// The pattern table: the 34 window contents the computer knows, each with its weight.

#include <cstdint>

namespace tambri {

class TableMotifs {
 public:
  // Fills the table; running it again writes the same values.
  void InitMotifs();
  // Weight of a window code c0 + 10 c1 + 100 c2 + 1000 c3 + 10000 c4; 0 when not in the table.
  // Runs for every window of every candidate grid: defined here so that it can be inlined.
  void PoidsMotif(const int32_t& Code, int32_t& Poids) const {
    // No known code lies strictly inside this range: most nearly empty windows stop here.
    if (Code > -11 && Code < 911) {
      Poids = 0;
      return;
    }
#pragma GCC unroll 34
    for (int16_t i = 0; i <= 33; ++i) {
      if (static_cast<int32_t>(Motif[i][0]) == Code) {
        Poids = Motif[i][1];
        return;
      }
    }
    Poids = 0;
  }

  int16_t Motif[34][2]{};  // code, weight; all zero until InitMotifs
};

}  // namespace tambri
