#pragma once
// The random generator of the program: uniform numbers in [0, 1) and a reseed from the clock.
// Tests inject a source that returns the numbers they choose.

#include <random>

namespace tambri {

class SourceHasard {
 public:
  virtual ~SourceHasard() = default;
  virtual double Rnd() = 0;        // uniform in [0, 1)
  virtual void Randomize() = 0;    // reseed from the clock
};

class HasardHorloge : public SourceHasard {
 public:
  HasardHorloge();
  double Rnd() override;
  void Randomize() override;

 private:
  std::mt19937 generateur_;
};

}  // namespace tambri
