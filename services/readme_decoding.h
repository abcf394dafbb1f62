#pragma once
// Decoding of the readme "lisezmoi.txt": its first ten lines, from the 8-bit Windows Western code
// page to UTF-8. Plain C++ with no Qt, so that it can be fuzzed on its own.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tambri {

// The first ten lines, line ends included, must fit in this many bytes; a readme that does not is
// refused like an unreadable one rather than read whole into memory.
inline constexpr std::size_t TailleMaxDixLignes = 4 * 1024 * 1024;

enum class EtatLisezmoi {
  Lu,         // ten lines read
  Court,      // the file ends before its tenth line
  TropLong,   // the first ten lines run past TailleMaxDixLignes
};

struct LisezmoiDecode {
  EtatLisezmoi etat = EtatLisezmoi::Court;
  std::array<std::string, 10> lignes;  // lines 1 to 10 in UTF-8, without their line ends; set when Lu
};

// Decodes the first ten lines of the bytes. A line ends in CR LF or in a bare LF; a tenth line
// that runs to the end of the bytes without a line end counts. The caller need pass no more than
// TailleMaxDixLignes + 1 bytes of a longer file.
LisezmoiDecode DecodeLisezmoi(std::string_view octets);

}  // namespace tambri
