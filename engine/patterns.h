#pragma once
// The pattern table: the 34 window contents the computer knows, each with its weight.

#include <cstdint>

namespace tambri {

class TableMotifs {
 public:
  // Fills the table; running it again writes the same values.
  void InitMotifs();
  // Weight of a window code c0 + 10 c1 + 100 c2 + 1000 c3 + 10000 c4; 0 when not in the table.
  void PoidsMotif(const int32_t& Code, int32_t& Poids) const;

  int16_t Motif[34][2]{};  // code, weight; all zero until InitMotifs
};

}  // namespace tambri
