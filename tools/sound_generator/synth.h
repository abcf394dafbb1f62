#pragma once
// Small building blocks for the game's sound effects: a repeatable noise source, a two-pole
// filter, damped partials and the final levelling.

#include <cstdint>
#include <vector>

namespace tambri::sons {

inline constexpr int Frequence = 22050;  // samples per second of every sound
inline constexpr double Pi = 3.14159265358979323846;

// Number of samples in a duration in seconds.
std::size_t NbEchantillons(double secondes);

// White noise in [-1, 1] from a fixed seed, so that every run writes the same files.
class Bruit {
 public:
  explicit Bruit(std::uint32_t graine) : etat_(graine ? graine : 1) {}
  double Suivant();
  double Entre(double bas, double haut);  // uniform in [bas, haut)

 private:
  std::uint32_t etat_;
};

// Two-pole filter (the usual audio cookbook forms); coefficients may change at every sample.
class Filtre {
 public:
  void PasseBande(double centre, double q);
  void PasseBas(double coupure, double q);
  void PasseHaut(double coupure, double q);
  double Traite(double x);

 private:
  void Regle(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A sine partial that dies away exponentially: frequency in Hz, amplitude, decay time in seconds.
struct Partiel {
  double frequence;
  double amplitude;
  double amortissement;
};

// Adds the partials to the sound from sample `debut` on, with a short linear attack.
void AjoutePartiels(std::vector<double>& son, const std::vector<Partiel>& partiels,
                    std::size_t debut = 0, double attaque = 0.002);

// Adds filtered noise that dies away exponentially from sample `debut` on (a click, a knock,
// a clap).
void AjouteBruit(std::vector<double>& son, Bruit& bruit, Filtre filtre, double amplitude,
                 double amortissement, std::size_t debut = 0);

// Scales the sound to the given peak and fades its last few milliseconds to silence.
void Nivelle(std::vector<double>& son, double crete);

}  // namespace tambri::sons
