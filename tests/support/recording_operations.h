/*
 * Implements OperationsExterieures by turning each call into a line of text appended to journal
 * through note, so a test compares the game's outward calls as strings in their order. Only the
 * hourglass keeps state: MetSablier and RetireSablier set the flag that SablierActif returns.
 * TraiteEvenements and FinDePartie log themselves before running their hook, so whatever the hook
 * causes lands after them in the journal.
 */
#pragma once
// Outward operations that log every call, in order, as text such as "AfficheCase(12,2)".
// Hooks let a test act at a given yield or end of game.

#include <functional>
#include <string>
#include <vector>

#include "outward_operations.h"

namespace tambri::test {

class RecordingOperations : public OperationsExterieures {
 public:
  void AfficheCase(int16_t NumCase, int16_t NumImage) override {
    // Arguments are printed by std::to_string, comma separated and without spaces, so expected
    // text must match exactly, as "AfficheCase(12,2)".
    note("AfficheCase(" + std::to_string(NumCase) + "," + std::to_string(NumImage) + ")");
  }
  void ClignoteCase(int16_t NumCase, int16_t NumImage, int16_t NbFois) override {
    note("ClignoteCase(" + std::to_string(NumCase) + "," + std::to_string(NumImage) + "," +
         std::to_string(NbFois) + ")");
  }
  void TraceLigne(int16_t CaseDebut, int16_t CaseFin) override {
    note("TraceLigne(" + std::to_string(CaseDebut) + "," + std::to_string(CaseFin) + ")");
  }
  void EffaceLignes() override { note("EffaceLignes()"); }
  void AfficheNote(int16_t Indice, int16_t Score) override {
    note("AfficheNote(" + std::to_string(Indice) + "," + std::to_string(Score) + ")");
  }
  void AffichePourcent(const std::string& Texte) override { note("AffichePourcent(" + Texte + ")"); }
  void AfficheHumeur(int16_t Humeur) override { note("AfficheHumeur(" + std::to_string(Humeur) + ")"); }
  void MetSablier() override {
    sablier = true;
    note("MetSablier()");
  }
  void RetireSablier() override {
    sablier = false;
    note("RetireSablier()");
  }
  // Returns the flag without logging, so asking about the hourglass adds nothing to the journal.
  bool SablierActif() override { return sablier; }
  void TraiteEvenements() override {
    note("TraiteEvenements()");
    // An empty std::function is skipped, so a test that sets no hook only gets the log line.
    if (surTraiteEvenements) surTraiteEvenements();
  }
  void JoueSon(const std::string& Nom) override { note("JoueSon(" + Nom + ")"); }
  void FinDePartie() override {
    note("FinDePartie()");
    if (surFinDePartie) surFinDePartie();
  }
  // Only logs, so no time passes and a game runs at once under test.
  void Sleep(int32_t Millisecondes) override { note("Sleep(" + std::to_string(Millisecondes) + ")"); }

  // Calls whose text starts with the prefix, in order.
  std::vector<std::string> appels(const std::string& prefixe = "") const {
    std::vector<std::string> choisis;
    for (const auto& a : journal)
      if (a.rfind(prefixe, 0) == 0) choisis.push_back(a);
    return choisis;
  }

  // Public, so a test can read or clear it between steps.
  std::vector<std::string> journal;
  bool sablier = false;
  std::function<void()> surTraiteEvenements;
  std::function<void()> surFinDePartie;

 private:
  void note(std::string appel) { journal.push_back(std::move(appel)); }
};

}  // namespace tambri::test
