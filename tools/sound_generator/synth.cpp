/*
 * Supplies the synth pieces: sample counts, xorshift noise, a two-pole filter and additive damped
 * partials. It also adds noise bursts and does the final levelling. A filter keeps its past
 * samples across Traite calls, so retuning it at every sample carries on smoothly. AjouteBruit
 * takes its filter by value, so each burst starts from a fresh copy and leaves the caller's filter
 * untouched.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace tambri::sons {

std::size_t NbEchantillons(double secondes) {
  // Rounds to the nearest sample: 0.005 s x 22050 = 110.25 gives 110.
  return static_cast<std::size_t>(std::lround(secondes * Frequence));
}

double Bruit::Suivant() {
  // xorshift32: plain, fast and the same on every compiler.
  etat_ ^= etat_ << 13;
  // A nonzero state never becomes zero under these shifts, and the constructor replaces a zero
  // seed by 1.
  etat_ ^= etat_ >> 17;
  etat_ ^= etat_ << 5;
  // Maps the 32-bit state onto [-1, 1]: 4294967295 / 2147483647.5 = 2, which gives 1.
  return etat_ / 2147483647.5 - 1.0;
}

double Bruit::Entre(double bas, double haut) { return bas + (Suivant() + 1.0) / 2.0 * (haut - bas); }

void Filtre::Regle(double b0, double b1, double b2, double a0, double a1, double a2) {
  // Everything is divided by a0, so Traite needs no division and a0 acts as 1.
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

void Filtre::PasseBande(double centre, double q) {
  const double w = 2 * Pi * centre / Frequence;
  const double alpha = std::sin(w) / (2 * q);
  // With b0 = alpha and b2 = -alpha, the gain at the centre is 1. For centre 1000 and q 1.8, w is
  // about 0.285 and alpha about 0.078.
  Regle(alpha, 0, -alpha, 1 + alpha, -2 * std::cos(w), 1 - alpha);
}

void Filtre::PasseBas(double coupure, double q) {
  const double w = 2 * Pi * coupure / Frequence;
  const double alpha = std::sin(w) / (2 * q);
  const double c = std::cos(w);
  Regle((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Filtre::PasseHaut(double coupure, double q) {
  const double w = 2 * Pi * coupure / Frequence;
  const double alpha = std::sin(w) / (2 * q);
  const double c = std::cos(w);
  Regle((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

double Filtre::Traite(double x) {
  // Each output uses the current input, the two previous inputs and the two previous outputs.
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

void AjoutePartiels(std::vector<double>& son, const std::vector<Partiel>& partiels,
                    std::size_t debut, double attaque) {
  for (std::size_t i = debut; i < son.size(); ++i) {
    const double t = static_cast<double>(i - debut) / Frequence;
    // The ramp rises linearly from 0 to 1 over attaque seconds after debut.
    const double montee = std::min(1.0, t / attaque);
    for (const Partiel& p : partiels) {
      son[i] += montee * p.amplitude * std::exp(-t / p.amortissement) *
                std::sin(2 * Pi * p.frequence * t);
    }
  }
}

void AjouteBruit(std::vector<double>& son, Bruit& bruit, Filtre filtre, double amplitude,
                 double amortissement, std::size_t debut) {
  for (std::size_t i = debut; i < son.size(); ++i) {
    const double t = static_cast<double>(i - debut) / Frequence;
    // Every call advances the shared noise source, so later bursts get different noise.
    son[i] += amplitude * filtre.Traite(bruit.Suivant()) * std::exp(-t / amortissement);
  }
}

void Nivelle(std::vector<double>& son, double crete) {
  double max = 0;
  for (double e : son) max = std::max(max, std::abs(e));
  // A silent sound is left as it is, which avoids dividing by zero.
  if (max > 0) {
    for (double& e : son) e *= crete / max;
  }
  // A sound that stops on a non-zero sample ends with a click.
  const std::size_t fondu = std::min(son.size(), NbEchantillons(0.005));
  for (std::size_t k = 0; k < fondu; ++k) {
    // The last sample is multiplied by 0, and the fade reaches full level about 110 samples before
    // the end.
    son[son.size() - 1 - k] *= static_cast<double>(k) / fondu;
  }
}

}  // namespace tambri::sons
