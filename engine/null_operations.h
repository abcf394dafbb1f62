#pragma once
// Outward operations for a build without a window: the screen is ignored, pauses are skipped,
// and the hourglass is only a flag.

#include "outward_operations.h"

namespace tambri {

class NullOperations : public OperationsExterieures {
 public:
  void AfficheCase(int16_t, int16_t) override {}
  void ClignoteCase(int16_t, int16_t, int16_t) override {}
  void TraceLigne(int16_t, int16_t) override {}
  void EffaceLignes() override {}
  void AfficheNote(int16_t, int16_t) override {}
  void AffichePourcent(const std::string&) override {}
  void AfficheHumeur(int16_t) override {}
  void MetSablier() override { sablier_ = true; }
  void RetireSablier() override { sablier_ = false; }
  bool SablierActif() override { return sablier_; }
  void TraiteEvenements() override {}
  void JoueSon(const std::string&) override {}
  void FinDePartie() override {}
  void Sleep(int32_t) override {}

 private:
  bool sablier_ = false;
};

}  // namespace tambri
