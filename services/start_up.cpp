#include "init.h"

namespace tambri::INIT {

void Main(const std::function<void()>& MontreJeu) {
  LitLisezmoi();      // ends the process itself when the readme cannot be read
  RemplitMessages();
  MontreJeu();        // the game window's closing ends the process
}

}  // namespace tambri::INIT
