#pragma once
// Writes a sound as a 16-bit PCM mono WAV file, the format of the game's own sounds.

#include <string>
#include <vector>

namespace tambri::sons {

// Samples in [-1, 1]; anything outside is clipped. Returns false when the file cannot be written.
bool EcritWav(const std::string& chemin, const std::vector<double>& echantillons, int frequence);

}  // namespace tambri::sons
