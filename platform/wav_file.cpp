#include "wav_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "regular_file.h"

namespace tambri {

namespace {

struct FermeSon {
  void operator()(SNDFILE* s) const { sf_close(s); }
};

// A float sample in full scale -1..1 as a 16-bit one. Beyond full scale, which float files may
// hold, it is clipped rather than wrapped round into a loud click, infinities included; what is
// not a number is silence. Clipped before rounding: lround has no result for what a long cannot hold.
qint16 EchantillonSeize(float echantillon) {
  if (std::isnan(echantillon)) return 0;
  return static_cast<qint16>(std::lround(std::clamp(echantillon * 32768.0f, -32768.0f, 32767.0f)));
}

bool ConteneurWav(int format) {
  const int type = format & SF_FORMAT_TYPEMASK;
  return type == SF_FORMAT_WAV || type == SF_FORMAT_WAVEX || type == SF_FORMAT_RF64;
}

}  // namespace

std::optional<SonPcm> LitSon(const QString& chemin) {
  // Only a regular file is read: a named pipe would block the sound thread for ever.
  const FichierRegulier ouvert = OuvreFichierRegulier(chemin);
  if (ouvert.ouverture != Ouverture::Ouvert) return std::nullopt;
  SF_INFO info{};
  // libsndfile owns the descriptor from here, and closes it even when it cannot read the file.
  const std::unique_ptr<SNDFILE, FermeSon> fichier(sf_open_fd(ouvert.descripteur, SFM_READ, &info, SF_TRUE));
  if (!fichier || !ConteneurWav(info.format)) return std::nullopt;
  if (info.channels < 1 || info.channels > 2 || info.samplerate < 1000 || info.samplerate > 192000) return std::nullopt;
  if (info.frames <= 0 || info.frames > OctetsSonMax / (2 * info.channels)) return std::nullopt;

  SonPcm son;
  son.frequence = info.samplerate;
  son.canaux = info.channels;
  son.echantillons.reserve(static_cast<size_t>(info.frames * info.channels));
  // Read as floats in full scale -1..1 whatever the encoding: libsndfile hands float files to
  // sf_read_short unscaled, so a float sound would come out as near silence.
  std::vector<float> bloc(static_cast<size_t>(4096 * info.channels));
  for (sf_count_t reste = info.frames; reste > 0;) {
    // A file cut short gives the frames it holds.
    const sf_count_t lues = sf_readf_float(fichier.get(), bloc.data(), std::min<sf_count_t>(reste, 4096));
    if (lues <= 0) break;
    for (sf_count_t i = 0; i < lues * info.channels; ++i)
      son.echantillons.push_back(EchantillonSeize(bloc[static_cast<size_t>(i)]));
    reste -= lues;
  }
  if (son.echantillons.empty()) return std::nullopt;
  return son;
}

}  // namespace tambri
