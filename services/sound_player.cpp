#include "init.h"
#include "msg_window.h"

namespace tambri::INIT {

void JoueSon(const QString& Nom) {
  const QString fichier = Nom + QStringLiteral(".wav");
  // The control lives on the message window; the first use loads it, hidden.
  MMControl& music = *MSG().MUSIC;
  // Without waiting: the sound plays on while the program goes on.
  music.setWait(false);
  music.setFileName(fichier);
  music.setCommand(QStringLiteral("Sound"));
}

}  // namespace tambri::INIT
