#pragma once
// The program's own message window MSG: borderless and light yellow, loaded hidden on first use
// (by the first sound or the first message) and never unloaded. It also owns the multimedia
// control MUSIC through which every sound of the program plays.

#include <QWidget>

#include "mm_control.h"
#include "shape_widget.h"

namespace tambri {

class Msg : public QWidget {
  Q_OBJECT
 public:
  Msg();

  MMControl* MUSIC;
  Forme* FormeMes = nullptr;  // the message panel; its fill colour is set by the callers
  Forme* OmbreMes = nullptr;
};

// True once the window has been loaded.
bool MsgCharge();
// The window, loaded (hidden) on first use.
Msg& MSG();
// The window the message window places itself against (the game window), set when it loads.
void DefinitFenetreJeu(QWidget* jeu);
QWidget* FenetreJeu();

}  // namespace tambri
