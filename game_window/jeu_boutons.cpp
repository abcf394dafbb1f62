// The five picture buttons down the window's left edge and their right-button tips.

#include "publicite.h"
#include "context_ids.h"
#include "init.h"
#include "jeu.h"
#include "msg1.h"
#include "msg_window.h"
#include "platform.h"
#include "texte_apropos.h"
#include "twips.h"

namespace tambri {

// Each button's click signal goes to its _Click handler. The four buttons with a tip also get
// mouse-down and mouse-up callbacks through their surMouseDown and surMouseUp members.
void Jeu::BrancheBoutons() {
  connect(VOLUPUB, &QPushButton::clicked, this, &Jeu::VOLUPUB_Click);
  connect(BoutonAide, &QPushButton::clicked, this, &Jeu::BoutonAide_Click);
  connect(BoutonIdentite, &QPushButton::clicked, this, &Jeu::BoutonIdentite_Click);
  connect(BoutonWeb, &QPushButton::clicked, this, &Jeu::BoutonWeb_Click);
  connect(BoutonFin, &QPushButton::clicked, this, &Jeu::BoutonFin_Click);

  // BoutonWeb has no tip, hence no mouse handlers.
  VOLUPUB->surMouseDown = [this](int b) { VOLUPUB_MouseDown(b); };
  VOLUPUB->surMouseUp = [this](int b) { VOLUPUB_MouseUp(b); };
  BoutonAide->surMouseDown = [this](int b) { BoutonAide_MouseDown(b); };
  BoutonAide->surMouseUp = [this](int b) { BoutonAide_MouseUp(b); };
  BoutonIdentite->surMouseDown = [this](int b) { BoutonIdentite_MouseDown(b); };
  BoutonIdentite->surMouseUp = [this](int b) { BoutonIdentite_MouseUp(b); };
  BoutonFin->surMouseDown = [this](int b) { BoutonFin_MouseDown(b); };
  BoutonFin->surMouseUp = [this](int b) { BoutonFin_MouseUp(b); };
}

// The right button (2) shows a tip beside the button while it is held down.
void Jeu::VOLUPUB_MouseDown(int Button) {
  if (Button == 2) AfficheAide(QStringLiteral("Catalogue"), *VOLUPUB);
}
void Jeu::BoutonAide_MouseDown(int Button) {
  if (Button == 2) AfficheAide(QStringLiteral("Mode d'emploi"), *BoutonAide);
}
void Jeu::BoutonIdentite_MouseDown(int Button) {
  if (Button == 2) AfficheAide(QStringLiteral("Info utilisateur"), *BoutonIdentite);
}
void Jeu::BoutonFin_MouseDown(int Button) {
  if (Button == 2) AfficheAide(QStringLiteral("Quitte le jeu"), *BoutonFin);
}

void Jeu::VOLUPUB_MouseUp(int Button) { CacheConseil(Button); }
void Jeu::BoutonAide_MouseUp(int Button) { CacheConseil(Button); }
void Jeu::BoutonIdentite_MouseUp(int Button) { CacheConseil(Button); }
void Jeu::BoutonFin_MouseUp(int Button) { CacheConseil(Button); }

// Only a right-button release hides the tip, matching the right-button press that showed it.
void Jeu::CacheConseil(int Button) {
  if (Button == 2) MsgAide->hide();
}

// The tip is placed relative to the control. Its position is converted to twips, moved 750 right
// and 100 down, then converted back to pixels.
void Jeu::AfficheAide(const QString& TexteAide, const QWidget& Controle) {
  MsgAide->setText(TexteAide);
  const auto pixels = [](int twips) { return TwipsVersPixels(twips); };
  // VOLUPUB sits at 75, 1680 twips, so its tip goes to 825, 1780. That is 50 twips past the
  // button's right edge (75 + 700), and 100 below its top.
  const int haut = pixels(static_cast<int>(PixelsVersTwips(Controle.y())) + 100);
  const int gauche = pixels(static_cast<int>(PixelsVersTwips(Controle.x())) + 750);
  MsgAide->move(gauche, haut);
  MsgAide->show();
}

// The sound is asked for first, then the catalogue is shown over this window.
void Jeu::VOLUPUB_Click() {
  JoueSon("volu");
  AffichePublicite(*this);
}

void Jeu::BoutonAide_Click() {
  JoueSon("Ding");
  ContextIDs::AideSommaire();
}

// The panel turns dark blue only once the box has closed: the colour is for the next message.
void Jeu::BoutonIdentite_Click() {
  MSG1::AfficheMessage(TexteAPropos(), 96, QStringLiteral("A propos de ... "));
  MSG().FormeMes->setCouleurFond(BleuFoncePanneau);
}

// Opens INIT::AdresseWeb through the platform after a key sound.
void Jeu::BoutonWeb_Click() {
  JoueSon("Key4");
  plateforme().ShellExecute(this, INIT::AdresseWeb);
}

// Only a ReponseOui answer unloads the window; any other answer leaves the game running as it was.
void Jeu::BoutonFin_Click() {
  JoueSon("Ding");
  if (plateforme().MsgBox(this, QStringLiteral("Voulez quitter TAMBRI ?"), 36, QStringLiteral("FIN")) == ReponseOui)
    Form_Unload();
}

}  // namespace tambri
