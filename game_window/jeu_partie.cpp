// The player's move and the end of a game.

#include "context_ids.h"
#include "init.h"
#include "jeu.h"
#include "msg1.h"
#include "msg_window.h"
#include "platform.h"
#include "player_move.h"
#include "rules.h"

namespace tambri {

// A click on an empty cell, while the computer is not thinking, is the player's move; the
// computer's reply follows within the same click.
void Jeu::croix_Click(int16_t Index) { CoupJoueur(joueur_, Index); }

// A click beside the cells opens the first help topic.
void Jeu::ErreurFrappe_Click() { ContextIDs::AideContexte(0); }

void Jeu::FinDePartie() {
  const bool gagne = etat_.Points[0] > etat_.Points[1];
  const QString titre = gagne ? QStringLiteral("VOUS AVEZ GAGNE !") : QStringLiteral("VOUS AVEZ PERDU");
  const double r = hasard_.Rnd();
  const int indice = gagne ? static_cast<int>(27 * r) : 27 + static_cast<int>(21 * r);
  const QString remarque = INIT::MessageFin.at(static_cast<std::size_t>(indice));
  const std::string son = gagne ? "Applau" : "Boing";
  Smiley->setImage(face(gagne ? 0 : 5));

  JoueSon(son);
  Sleep(1800);
  MSG().FormeMes->setCouleurFond(BleuFoncePanneau);
  MSG1::AfficheMessage(remarque, 96, titre);
  const int reponse =
      plateforme().MsgBox(this, QStringLiteral("Voulez-vous faire une nouvelle partie ?"), 36, QStringLiteral("FIN DE PARTIE"));
  if (reponse == ReponseOui)
    NouvellePartie(etat_, *this);
  else
    Form_Unload();
}

}  // namespace tambri
