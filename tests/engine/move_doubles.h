#pragma once
// Doubles for the tests of whole moves: a random source that returns the numbers it is given and
// logs its calls into the operations' journal, and a recorder that also notes what the board holds
// at the blinked cell when each blink starts, and the move count when the computer starts thinking.

#include <deque>
#include <string>
#include <vector>

#include "game_state.h"
#include "random_source.h"
#include "recording_operations.h"

namespace tambri::test {

class HasardScripte : public SourceHasard {
 public:
  explicit HasardScripte(std::vector<std::string>& journal) : journal_(journal) {}
  double Rnd() override {
    journal_.push_back("Rnd()");
    const double r = nombres.front();
    nombres.pop_front();
    return r;
  }
  void Randomize() override {
    journal_.push_back("Randomize()");
    ++nbRandomize;
  }
  std::deque<double> nombres;
  int nbRandomize = 0;

 private:
  std::vector<std::string>& journal_;
};

class OperationsQuiVoientLEtat : public RecordingOperations {
 public:
  explicit OperationsQuiVoientLEtat(const EtatJeu& etat) : etat_(etat) {}
  void ClignoteCase(int16_t NumCase, int16_t NumImage, int16_t NbFois) override {
    valeursAuClignotement.push_back(etat_.Plateau(NumCase));
    RecordingOperations::ClignoteCase(NumCase, NumImage, NbFois);
  }
  void MetSablier() override {
    coupsAuSablier.push_back(etat_.NbCoups);
    RecordingOperations::MetSablier();
  }
  std::vector<int16_t> valeursAuClignotement;  // one per blink, in order
  std::vector<int16_t> coupsAuSablier;         // one per hourglass, in order

 private:
  const EtatJeu& etat_;
};

}  // namespace tambri::test
