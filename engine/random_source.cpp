#include "random_source.h"

#include <chrono>
#include <cmath>

namespace tambri {

namespace {
std::mt19937::result_type GraineHorloge() {
  return static_cast<std::mt19937::result_type>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
}  // namespace

HasardHorloge::HasardHorloge() : generateur_(GraineHorloge()) {}

double HasardHorloge::Rnd() {
  // generate_canonical can round up to 1.0 with some libraries; keep the value inside [0, 1).
  const double r = std::generate_canonical<double, 53>(generateur_);
  return r < 1.0 ? r : std::nextafter(1.0, 0.0);
}

void HasardHorloge::Randomize() { generateur_.seed(GraineHorloge()); }

}  // namespace tambri
