#pragma once
// What a recording of the sound server's sink holds: loud blocks, and how loud one pure tone is in
// them. The recordings are 16-bit mono at FrequenceEnregistrement.

#include <QtGlobal>
#include <vector>

#include "wav_file.h"

namespace tambri::test {

inline constexpr int FrequenceEnregistrement = 44100;
inline constexpr double SeuilRms = 1000.0;  // about -30 dB of full scale

// A decoded sound's channels mixed into one, as the server mixes them for a mono recording.
std::vector<qint16> EnMono(const SonPcm& son);

// True when the samples' RMS is above SeuilRms.
bool Fort(const qint16* echantillons, qsizetype n);

// Milliseconds of sound above the threshold in mono samples at `frequence`, counted in blocks
// of `blocMs`.
int MsEntendues(const qint16* echantillons, qsizetype n, int frequence, int blocMs = 10);

// The amplitude of the samples' component at `hz`, through a Hann window: about A for a sine of
// amplitude A at that frequency that fills the samples.
double AmplitudeDuTon(const qint16* echantillons, qsizetype n, int frequence, double hz);

}  // namespace tambri::test
