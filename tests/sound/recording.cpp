/*
 * Turns decoded or recorded 16-bit samples into the measures the sound checks compare: channels
 * averaged into one, a loudness test by RMS, loud time counted in fixed blocks, and the amplitude
 * of one tone through a Hann-weighted single-frequency sum. MsEntendues is built on Fort, so both
 * judge loudness by the same SeuilRms.
 */
#include "recording.h"

#include <cmath>
#include <numbers>

namespace tambri::test {

// Each frame's channels are summed in an int before dividing, so two full-scale channels cannot
// overflow qint16; for example 1000 and 500 give 750, and integer division truncates toward zero.
std::vector<qint16> EnMono(const SonPcm& son) {
  std::vector<qint16> mono;
  mono.reserve(son.echantillons.size() / static_cast<size_t>(son.canaux));
  for (size_t i = 0; i < son.echantillons.size(); i += static_cast<size_t>(son.canaux)) {
    int somme = 0;
    for (int c = 0; c < son.canaux; ++c) somme += son.echantillons[i + static_cast<size_t>(c)];
    mono.push_back(static_cast<qint16>(somme / son.canaux));
  }
  return mono;
}

bool Fort(const qint16* echantillons, qsizetype n) {
  // An empty or negative count is quiet rather than a division by zero.
  if (n <= 0) return false;
  double somme = 0;
  for (qsizetype i = 0; i < n; ++i) somme += double(echantillons[i]) * echantillons[i];
  return std::sqrt(somme / double(n)) > SeuilRms;
}

int MsEntendues(const qint16* echantillons, qsizetype n, int frequence, int blocMs) {
  // Only whole blocks count: at 44100 Hz and 10 ms a block is 441 samples, so 1000 samples make
  // two blocks and the last 118 are dropped.
  const qsizetype bloc = frequence * blocMs / 1000;
  int blocs = 0;
  for (qsizetype i = 0; i + bloc <= n; i += bloc)
    if (Fort(echantillons + i, bloc)) ++blocs;
  return blocs * blocMs;
}

double AmplitudeDuTon(const qint16* echantillons, qsizetype n, int frequence, double hz) {
  double re = 0, im = 0, sommeH = 0;
  const double omega = 2 * std::numbers::pi * hz / frequence;
  for (qsizetype i = 0; i < n; ++i) {
    const double h = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(n));
    re += h * echantillons[i] * std::cos(omega * double(i));
    im -= h * echantillons[i] * std::sin(omega * double(i));
    sommeH += h;
  }
  // Dividing by the sum of the Hann weights and doubling rescales the single bin, so a sine of
  // amplitude A filling the samples gives about A; with no samples the sum is 0 and the result is
  // 0.
  return sommeH > 0 ? 2 * std::sqrt(re * re + im * im) / sommeH : 0;
}

}  // namespace tambri::test
