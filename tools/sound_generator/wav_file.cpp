/*
 * Writes a 44-byte RIFF header, then each sample as a 16-bit signed little-endian value. Both
 * header sizes come from the sample count: the data takes 2 bytes per sample, and the RIFF size is
 * 36 plus that.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace tambri::sons {

namespace {

// WAV numbers are little-endian whatever the machine.
void Ecrit(std::ofstream& f, std::uint32_t valeur, int octets) {
  // Lowest byte first: 22050 (0x5622) is written as 0x22 then 0x56.
  for (int i = 0; i < octets; ++i) f.put(static_cast<char>((valeur >> (8 * i)) & 0xFF));
}

}  // namespace

bool EcritWav(const std::string& chemin, const std::vector<double>& echantillons, int frequence) {
  std::ofstream f(chemin, std::ios::binary);
  if (!f) return false;
  const std::uint32_t donnees = static_cast<std::uint32_t>(echantillons.size() * 2);
  f.write("RIFF", 4);
  // The RIFF size counts everything after its own 8 bytes: 4 for "WAVE", 24 for the format block
  // and 8 for the data header, 36 in all, plus the data.
  Ecrit(f, 36 + donnees, 4);
  f.write("WAVEfmt ", 8);
  Ecrit(f, 16, 4);                                          // size of the format block
  Ecrit(f, 1, 2);                                           // PCM
  Ecrit(f, 1, 2);                                           // mono
  Ecrit(f, static_cast<std::uint32_t>(frequence), 4);
  Ecrit(f, static_cast<std::uint32_t>(frequence) * 2, 4);   // bytes per second
  Ecrit(f, 2, 2);                                           // bytes per frame
  Ecrit(f, 16, 2);                                          // bits per sample
  f.write("data", 4);
  Ecrit(f, donnees, 4);
  for (double e : echantillons) {
    // Clamping first keeps the value within 16 bits; -1 becomes -32767, never -32768.
    const long v = std::lround(std::clamp(e, -1.0, 1.0) * 32767.0);
    // Casting through int16 and uint16 keeps the two's-complement bits, so -1 is written as
    // 0xFFFF.
    Ecrit(f, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))), 2);
  }
  // The stream's state after every write shows whether any write failed.
  return static_cast<bool>(f);
}

}  // namespace tambri::sons
