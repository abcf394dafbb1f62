#include "sound_output.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <QFile>
#include <algorithm>
#include <memory>

#include "wav_file.h"

namespace tambri {

namespace {

struct FermeFlux {
  void operator()(pa_simple* flux) const { pa_simple_free(flux); }
};
using Flux = std::unique_ptr<pa_simple, FermeFlux>;

// A playback stream with a short buffer: playback starts at once, even for a sound shorter
// than the server's default buffer, and a new sound never waits long behind the old one.
Flux OuvreFlux(int frequence, int canaux) {
  pa_sample_spec spec{};
  spec.format = PA_SAMPLE_S16LE;
  spec.rate = static_cast<uint32_t>(frequence);
  spec.channels = static_cast<uint8_t>(canaux);
  const uint32_t octets50ms = static_cast<uint32_t>(frequence * canaux * 2 / 20);
  pa_buffer_attr tampon{};
  tampon.maxlength = static_cast<uint32_t>(-1);
  tampon.tlength = octets50ms;
  tampon.prebuf = static_cast<uint32_t>(-1);
  tampon.minreq = static_cast<uint32_t>(-1);
  tampon.fragsize = static_cast<uint32_t>(-1);
  int erreur = 0;
  return Flux(pa_simple_new(nullptr, "TAMBRI", PA_STREAM_PLAYBACK, nullptr, "son", &spec, nullptr, &tampon, &erreur));
}

}  // namespace

SortieSon::SortieSon() : fil_([this] { boucle(); }) {}

SortieSon::~SortieSon() {
  {
    std::lock_guard<std::mutex> garde(verrou_);
    fin_ = true;
  }
  reveil_.notify_one();
  fil_.join();
}

void SortieSon::joue(const QString& chemin) {
  {
    std::lock_guard<std::mutex> garde(verrou_);
    demande_ = chemin;
  }
  reveil_.notify_one();
}

bool SortieSon::interrompu() {
  std::lock_guard<std::mutex> garde(verrou_);
  return fin_ || demande_.has_value();
}

void SortieSon::boucle() {
  // The stream opens ahead of the first sound, in the format of the program's own files, so
  // that the first sound is not held up while the server sets it up.
  int frequence = 22050, canaux = 1;
  Flux flux = OuvreFlux(frequence, canaux);
  for (;;) {
    QString chemin;
    {
      std::unique_lock<std::mutex> garde(verrou_);
      reveil_.wait(garde, [this] { return fin_ || demande_.has_value(); });
      if (fin_) return;
      chemin = *demande_;
      demande_.reset();
    }
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) continue;
    const std::optional<SonPcm> son = LitWav(fichier.read(16 * 1024 * 1024));
    if (!son) continue;

    if (!flux || son->frequence != frequence || son->canaux != canaux) {
      flux = OuvreFlux(son->frequence, son->canaux);
      frequence = son->frequence;
      canaux = son->canaux;
      if (!flux) continue;  // no sound server: silence
    }
    // Written in slices of 20 ms so that a new sound can cut this one short.
    const qsizetype tranche = son->frequence * son->canaux * 2 / 50;
    int erreur = 0;
    bool coupe = false;
    for (qsizetype i = 0; i < son->donnees.size(); i += tranche) {
      if (interrompu()) {
        coupe = true;
        break;
      }
      const qsizetype n = std::min(tranche, son->donnees.size() - i);
      if (pa_simple_write(flux.get(), son->donnees.constData() + i, static_cast<size_t>(n), &erreur) < 0) {
        flux.reset();
        break;
      }
    }
    if (!flux) continue;
    if (coupe)
      pa_simple_flush(flux.get(), &erreur);
    else
      pa_simple_drain(flux.get(), &erreur);
  }
}

}  // namespace tambri
