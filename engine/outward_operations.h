#pragma once
// Everything the rules and the computer player ask of the screen, the pointer and the sound.
// The game window carries these out; builds without a window use NullOperations, tests a recorder.

#include <cstdint>
#include <string>

namespace tambri {

class OperationsExterieures {
 public:
  virtual ~OperationsExterieures() = default;

  // Cell k shows picture 0 (none), 1 (red cross) or 2 (blue cross).
  virtual void AfficheCase(int16_t NumCase, int16_t NumImage) = 0;
  // Blinks the cell NbFois times and leaves picture NumImage; blocks meanwhile.
  virtual void ClignoteCase(int16_t NumCase, int16_t NumImage, int16_t NbFois) = 0;
  virtual void TraceLigne(int16_t CaseDebut, int16_t CaseFin) = 0;
  virtual void EffaceLignes() = 0;
  virtual void AfficheNote(int16_t Indice, int16_t Score) = 0;
  virtual void AffichePourcent(const std::string& Texte) = 0;
  virtual void AfficheHumeur(int16_t Humeur) = 0;
  virtual void MetSablier() = 0;
  virtual void RetireSablier() = 0;
  virtual bool SablierActif() = 0;
  virtual void TraiteEvenements() = 0;
  virtual void JoueSon(const std::string& Nom) = 0;
  // The end-of-game dialogue: returns after a new game has been set up, or never.
  virtual void FinDePartie() = 0;
  virtual void Sleep(int32_t Millisecondes) = 0;
};

}  // namespace tambri
