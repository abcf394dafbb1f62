/*
 * Holds one installed platform pointer; plateforme() asserts it is set before returning it.
 */
#include "platform.h"

#include <cassert>

namespace tambri {

namespace {
Plateforme* installee = nullptr;
}

Plateforme& plateforme() {
  assert(installee && "no platform installed");
  return *installee;
}

void InstallePlateforme(Plateforme* implementation) { installee = implementation; }

}  // namespace tambri
