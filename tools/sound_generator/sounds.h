#pragma once
// The eight sound effects of the game, each named as the game asks for it ("Ding" plays
// "Ding.wav" from the game's folder).

#include <string>
#include <vector>

namespace tambri::sons {

struct Son {
  std::string nom;
  std::vector<double> (*fabrique)();  // samples in [-1, 1] at Frequence
};

const std::vector<Son>& TousLesSons();

}  // namespace tambri::sons
