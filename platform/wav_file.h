#pragma once
// Reading the program's sounds: RIFF WAV files holding 16-bit PCM samples.

#include <QByteArray>
#include <optional>

namespace tambri {

struct SonPcm {
  int frequence = 0;     // samples per second
  int canaux = 0;        // 1 mono, 2 stereo
  QByteArray donnees;    // interleaved 16-bit little-endian samples
};

// The samples of a 16-bit PCM WAV file; nothing for any other or damaged file.
std::optional<SonPcm> LitWav(const QByteArray& fichier);

}  // namespace tambri
