// A library that allocates a block once and keeps it for its whole life, as a graphics driver
// does; the library probe loads it and unloads it.
#include <cstdlib>

extern "C" {
void* BlocGarde = nullptr;

void PrepareUneFois() {
  if (BlocGarde == nullptr) BlocGarde = std::malloc(128);
}
}
