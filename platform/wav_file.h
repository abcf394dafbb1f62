#pragma once
// Reading the program's sounds: WAV files in any encoding a sound editor saves (8, 16, 24 or
// 32-bit PCM, float, ADPCM...), decoded by libsndfile to 16-bit samples.

#include <QString>
#include <optional>
#include <vector>

namespace tambri {

struct SonPcm {
  int frequence = 0;                 // frames per second
  int canaux = 0;                    // 1 mono, 2 stereo
  std::vector<qint16> echantillons;  // interleaved, a whole number of frames
};

// Decoded sounds larger than this are refused: a user may drop any file into the folder.
inline constexpr qsizetype OctetsSonMax = 16 * 1024 * 1024;

// The samples of a mono or stereo WAV file at 1000 to 192000 Hz (the sound server resamples);
// nothing for a missing, damaged, empty, too long or other file.
std::optional<SonPcm> LitSon(const QString& chemin);

}  // namespace tambri
