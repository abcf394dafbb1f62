/*
 * Makes the sound files the checks play: Sinus builds interleaved 16-bit sine frames, and EcritSon
 * hands them to libsndfile, which converts them to the requested format as it writes.
 */
#include "sound_files.h"

#include <sndfile.h>

#include <QFile>
#include <cmath>
#include <numbers>

namespace tambri::test {

std::vector<qint16> Sinus(int frequence, int canaux, int trames, double hz, double amplitude) {
  std::vector<qint16> echantillons;
  echantillons.reserve(static_cast<size_t>(trames * canaux));
  for (int i = 0; i < trames; ++i) {
    // With amplitude 0.5 the first channel peaks at about 16384.
    const double v = amplitude * 32767.0 * std::sin(2.0 * std::numbers::pi * hz * i / frequence);
    // Channel c gets the value divided by c, so the first is at full amplitude, the second at half
    // and a third at a third, each rounded by lround.
    for (int c = 1; c <= canaux; ++c) echantillons.push_back(static_cast<qint16>(std::lround(v / c)));
  }
  return echantillons;
}

bool EcritSon(const QString& chemin, int format, int frequence, int canaux, const std::vector<qint16>& echantillons) {
  SF_INFO info{};
  info.samplerate = frequence;
  info.channels = canaux;
  info.format = format;
  SNDFILE* fichier = sf_open(QFile::encodeName(chemin).constData(), SFM_WRITE, &info);
  if (!fichier) return false;
  // Float files hold full scale as -1..1, as sound editors write them.
  sf_command(fichier, SFC_SET_SCALE_INT_FLOAT_WRITE, nullptr, SF_TRUE);
  // Frames are samples divided by channels; a short write makes the result false, and the file is
  // still closed.
  const sf_count_t trames = static_cast<sf_count_t>(echantillons.size()) / canaux;
  const bool ecrit = sf_writef_short(fichier, echantillons.data(), trames) == trames;
  return sf_close(fichier) == 0 && ecrit;
}

}  // namespace tambri::test
