#include "sound_output.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace tambri {

namespace {

constexpr size_t AttenteMax = 8;

struct FermeFlux {
  void operator()(pa_simple* flux) const { pa_simple_free(flux); }
};
using Flux = std::unique_ptr<pa_simple, FermeFlux>;

// A playback stream with a short buffer that starts playing with the first frame written: a
// sound is heard at once, even one shorter than the buffer, and a new sound never waits long
// behind the old one.
Flux OuvreFlux(int frequence, int canaux) {
  pa_sample_spec spec{};
  spec.format = PA_SAMPLE_S16NE;
  spec.rate = static_cast<uint32_t>(frequence);
  spec.channels = static_cast<uint8_t>(canaux);
  pa_buffer_attr tampon{};
  tampon.maxlength = static_cast<uint32_t>(-1);
  tampon.tlength = static_cast<uint32_t>(std::max(1, frequence / 20) * canaux * 2);  // 50 ms
  tampon.prebuf = static_cast<uint32_t>(canaux * 2);
  tampon.minreq = static_cast<uint32_t>(-1);
  tampon.fragsize = static_cast<uint32_t>(-1);
  int erreur = 0;
  return Flux(pa_simple_new(nullptr, "TAMBRI", PA_STREAM_PLAYBACK, nullptr, "son", &spec, nullptr, &tampon, &erreur));
}

}  // namespace

std::vector<std::span<const qint16>> Tranches(const SonPcm& son) {
  const std::span<const qint16> tout(son.echantillons);
  const size_t tranche = static_cast<size_t>(std::max(1, son.frequence / 50) * son.canaux);
  std::vector<std::span<const qint16>> tranches;
  for (size_t i = 0; i < tout.size(); i += tranche) tranches.push_back(tout.subspan(i, std::min(tranche, tout.size() - i)));
  return tranches;
}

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
    attente_.push_back(chemin);
    if (attente_.size() > AttenteMax) attente_.pop_front();
  }
  reveil_.notify_one();
}

bool SortieSon::interrompu() {
  std::lock_guard<std::mutex> garde(verrou_);
  return fin_ || !attente_.empty();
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
      reveil_.wait(garde, [this] { return fin_ || !attente_.empty(); });
      if (fin_) return;
      chemin = attente_.front();
      attente_.pop_front();
    }
    const std::optional<SonPcm> son = LitSon(chemin);
    if (!son) continue;

    if (!flux || son->frequence != frequence || son->canaux != canaux) {
      flux = OuvreFlux(son->frequence, son->canaux);
      frequence = son->frequence;
      canaux = son->canaux;
      if (!flux) continue;  // no sound server: silence
    }
    // Written in slices of 20 ms so that a new sound can cut this one short, from its second
    // slice on: the first always goes, so that a sound followed at once by the next is still
    // heard. What has already gone to the server still plays: dropping it would silence a sound
    // that the next one follows within the server's latency, as the computer's reply follows the
    // player's move.
    int erreur = 0;
    bool coupe = false;
    bool premiere = true;
    for (const std::span<const qint16> tranche : Tranches(*son)) {
      if (!std::exchange(premiere, false) && interrompu()) {
        coupe = true;
        break;
      }
      if (pa_simple_write(flux.get(), tranche.data(), tranche.size_bytes(), &erreur) < 0) {
        flux.reset();
        break;
      }
    }
    if (flux && !coupe) pa_simple_drain(flux.get(), &erreur);
  }
}

}  // namespace tambri
