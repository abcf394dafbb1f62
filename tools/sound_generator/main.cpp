// Writes the game's eight sounds as WAV files into a folder:
//   tambri-sons <folder>        (the committed files live in assets/run/)
// Run by hand when a sound changes; the build does not run it.

#include <iostream>

#include "sounds.h"
#include "synth.h"
#include "wav_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " <dossier>\n";
    return 2;
  }
  const std::string dossier = argv[1];
  for (const auto& son : tambri::sons::TousLesSons()) {
    const std::string chemin = dossier + "/" + son.nom + ".wav";
    if (!tambri::sons::EcritWav(chemin, son.fabrique(), tambri::sons::Frequence)) {
      std::cerr << "cannot write " << chemin << "\n";
      return 1;
    }
    std::cout << chemin << "\n";
  }
  return 0;
}
