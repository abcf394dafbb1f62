#include "sounds.h"

#include <cmath>

#include "synth.h"

namespace tambri::sons {

namespace {

// A bell: a strike on a low hum, a minor third and a fifth, dying away over a second.
std::vector<double> Ding() {
  std::vector<double> son(NbEchantillons(1.3));
  const double f = 1046.5;
  AjoutePartiels(son, {{f * 0.5, 0.20, 0.60},
                       {f, 1.00, 0.45},
                       {f * 1.003, 0.30, 0.40},  // a close twin makes the bell shimmer
                       {f * 1.19, 0.45, 0.30},
                       {f * 1.50, 0.30, 0.25},
                       {f * 2.00, 0.35, 0.18},
                       {f * 2.74, 0.15, 0.10}});
  Nivelle(son, 0.7);
  return son;
}

// A key click: a sharp tick of high noise on the press and a softer one on the release.
std::vector<double> Key4() {
  std::vector<double> son(NbEchantillons(0.06));
  Bruit bruit(4);
  Filtre aigu;
  aigu.PasseHaut(2000, 0.7);
  AjouteBruit(son, bruit, aigu, 1.0, 0.003);
  AjouteBruit(son, bruit, aigu, 0.4, 0.002, NbEchantillons(0.03));
  AjoutePartiels(son, {{3100, 0.25, 0.004}}, 0, 0.0005);
  Nivelle(son, 0.6);
  return son;
}

// A knock on wood: low damped resonances after a short dull thump of noise.
std::vector<double> Toc() {
  std::vector<double> son(NbEchantillons(0.16));
  Bruit bruit(7);
  Filtre sourd;
  sourd.PasseBas(1800, 0.7);
  AjouteBruit(son, bruit, sourd, 0.6, 0.004);
  AjoutePartiels(son, {{210, 1.0, 0.030}, {530, 0.6, 0.018}, {1130, 0.3, 0.008}}, 0, 0.001);
  Nivelle(son, 0.7);
  return son;
}

// A whoosh: noise through a band that sweeps up and back down while it swells and fades.
std::vector<double> volu() {
  std::vector<double> son(NbEchantillons(0.7));
  Bruit bruit(11);
  Filtre filtre;
  for (std::size_t i = 0; i < son.size(); ++i) {
    const double x = static_cast<double>(i) / son.size();  // 0 .. 1 across the sound
    const double bosse = std::sin(Pi * x);
    filtre.PasseBande(350 + 2600 * bosse * bosse, 1.8);
    son[i] = filtre.Traite(bruit.Suivant()) * std::pow(bosse, 2.5);
  }
  Nivelle(son, 0.7);
  return son;
}

// Applause: a crowd of short hand claps, each a burst of band-passed noise, thinning at the end.
std::vector<double> Applau() {
  const double duree = 1.9;
  std::vector<double> son(NbEchantillons(duree));
  Bruit hasard(23);
  Bruit bruit(29);
  double t = 0;
  while (t < duree - 0.05) {
    const double densite = t < 1.0 ? 70 : 70 * (duree - t) / (duree - 1.0);  // claps per second
    const double volume = t < 0.08 ? t / 0.08 : (t < 1.0 ? 1.0 : (duree - t) / (duree - 1.0));
    Filtre filtre;
    filtre.PasseBande(hasard.Entre(700, 2600), hasard.Entre(1.0, 2.5));
    AjouteBruit(son, bruit, filtre, volume * hasard.Entre(0.5, 1.0), 0.007, NbEchantillons(t));
    t += hasard.Entre(0.2, 1.8) / std::max(densite, 8.0);
  }
  Nivelle(son, 0.6);
  return son;
}

// A spring: a buzzing tone that shoots up in pitch and wobbles as it dies away.
std::vector<double> Boing() {
  std::vector<double> son(NbEchantillons(0.9));
  double phase = 0;
  for (std::size_t i = 0; i < son.size(); ++i) {
    const double t = static_cast<double>(i) / Frequence;
    const double hauteur = 150 + 170 * (1 - std::exp(-t / 0.05));
    const double vibrato = 70 * std::exp(-t / 0.3) * std::sin(2 * Pi * 11 * t);
    phase += 2 * Pi * (hauteur + vibrato) / Frequence;
    const double onde = std::sin(phase) + 0.45 * std::sin(2 * phase) + 0.25 * std::sin(3 * phase);
    son[i] = onde * std::min(1.0, t / 0.005) * std::exp(-t / 0.28);
  }
  Nivelle(son, 0.7);
  return son;
}

// A pop: a tiny click and a quick upward blip, like a bubble bursting.
std::vector<double> Pop() {
  std::vector<double> son(NbEchantillons(0.07));
  double phase = 0;
  for (std::size_t i = 0; i < son.size(); ++i) {
    const double t = static_cast<double>(i) / Frequence;
    phase += 2 * Pi * (450 + 1000 * (1 - std::exp(-t / 0.012))) / Frequence;
    son[i] = std::sin(phase) * std::min(1.0, t / 0.001) * std::exp(-t / 0.014);
  }
  Bruit bruit(31);
  AjouteBruit(son, bruit, Filtre(), 0.3, 0.0015);
  Nivelle(son, 0.7);
  return son;
}

// A chime: a bright bar struck once, with the high partials of a glockenspiel.
std::vector<double> Bing() {
  std::vector<double> son(NbEchantillons(0.8));
  const double f = 1568.0;
  AjoutePartiels(son, {{f, 1.0, 0.30}, {f * 2.76, 0.30, 0.09}, {f * 5.40, 0.10, 0.03}}, 0, 0.001);
  Nivelle(son, 0.7);
  return son;
}

}  // namespace

const std::vector<Son>& TousLesSons() {
  static const std::vector<Son> sons = {{"Ding", Ding},     {"Key4", Key4},   {"Toc", Toc},
                                        {"volu", volu},     {"Applau", Applau}, {"Boing", Boing},
                                        {"Pop", Pop},       {"Bing", Bing}};
  return sons;
}

}  // namespace tambri::sons
