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

void Jeu::BrancheBoutons() {
  connect(VOLUPUB, &QPushButton::clicked, this, &Jeu::VOLUPUB_Click);
  connect(BoutonAide, &QPushButton::clicked, this, &Jeu::BoutonAide_Click);
  connect(BoutonIdentite, &QPushButton::clicked, this, &Jeu::BoutonIdentite_Click);
  connect(BoutonWeb, &QPushButton::clicked, this, &Jeu::BoutonWeb_Click);
  connect(BoutonFin, &QPushButton::clicked, this, &Jeu::BoutonFin_Click);

  // The right button shows a tip beside the button while it is held; BoutonWeb has none.
  const std::pair<BoutonImage*, QString> conseils[] = {
      {VOLUPUB, QStringLiteral("Catalogue")},
      {BoutonAide, QStringLiteral("Mode d'emploi")},
      {BoutonIdentite, QStringLiteral("Info utilisateur")},
      {BoutonFin, QStringLiteral("Quitte le jeu")},
  };
  for (const auto& [bouton, texte] : conseils) {
    bouton->surMouseDown = [this, bouton, texte](int b) {
      if (b == 2) AfficheAide(texte, *bouton);
    };
    bouton->surMouseUp = [this](int b) {
      if (b == 2) MsgAide->hide();
    };
  }
}

void Jeu::AfficheAide(const QString& TexteAide, const QWidget& Controle) {
  MsgAide->setText(TexteAide);
  const auto pixels = [](int twips) { return TwipsVersPixels(twips); };
  const int haut = pixels(static_cast<int>(PixelsVersTwips(Controle.y())) + 100);
  const int gauche = pixels(static_cast<int>(PixelsVersTwips(Controle.x())) + 750);
  MsgAide->move(gauche, haut);
  MsgAide->show();
}

void Jeu::VOLUPUB_Click() {
  JoueSon("volu");
  AffichePublicite();
}

void Jeu::BoutonAide_Click() {
  JoueSon("Ding");
  ContextIDs::AideSommaire();
}

// The panel turns dark blue only once the box has closed: the colour is for the next message.
void Jeu::BoutonIdentite_Click() {
  MSG1::AfficheMessage(TexteAPropos(), 96, QStringLiteral("A propos de ... "));
  MSG().FormeMes->setCouleurFond(QColor(0, 0, 192));
}

void Jeu::BoutonWeb_Click() {
  JoueSon("Key4");
  plateforme().ShellExecute(this, INIT::AdresseWeb);
}

void Jeu::BoutonFin_Click() {
  JoueSon("Ding");
  if (plateforme().MsgBox(QStringLiteral("Voulez quitter TAMBRI ?"), 36, QStringLiteral("FIN")) == vbYes)
    Form_Unload();
}

}  // namespace tambri
