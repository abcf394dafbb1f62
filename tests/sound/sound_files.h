#pragma once
// Sound files written by the tests themselves, in any format libsndfile writes.

#include <QString>
#include <vector>

namespace tambri::test {

// A sine tone of `hz`, `trames` frames long, at `amplitude` (0 to 1) on the first channel and half
// that on the second, so that channels mixed up show.
std::vector<qint16> Sinus(int frequence, int canaux, int trames, double hz, double amplitude);

// Writes interleaved 16-bit samples as a file of the libsndfile format `format`
// (e.g. SF_FORMAT_WAV | SF_FORMAT_PCM_U8); false when it cannot.
bool EcritSon(const QString& chemin, int format, int frequence, int canaux, const std::vector<qint16>& echantillons);

}  // namespace tambri::test
