#include "msg1.h"

#include <QEventLoop>

#include "init.h"
#include "message_layout.h"
#include "msg_window.h"
#include "twips.h"
#include "window_owner.h"

namespace tambri::MSG1 {

namespace {

void Largeur(QWidget* w, float twips) { w->resize(TwipsVersPixels(twips), w->height()); }
void Hauteur(QWidget* w, float twips) { w->resize(w->width(), TwipsVersPixels(twips)); }
void Haut(QWidget* w, float twips) { w->move(w->x(), TwipsVersPixels(twips)); }

// The panel and its shadow always take the same size.
void LargeurPanneau(Msg& m, float twips) {
  Largeur(m.OmbreMes, twips);
  Largeur(m.FormeMes, twips);
}
void HauteurPanneau(Msg& m, float twips) {
  Hauteur(m.OmbreMes, twips);
  Hauteur(m.FormeMes, twips);
}

// The game window's outer top-left corner in twips, read afresh at every message.
QPointF CoinFenetreJeu() {
  const QWidget* jeu = FenetreJeu();
  if (!jeu) return {};
  return {PixelsVersTwips(jeu->x()), PixelsVersTwips(jeu->y())};
}

}  // namespace

void RazMessage() {
  INIT::JoueSon(QStringLiteral("Ding"));
  Msg& m = MSG();
  m.MetTexteContenu(QString());
  const QPointF jeu = CoinFenetreJeu();
  m.move(m.x(), TwipsVersPixels(jeu.y() + DecalageHautMessage));
  m.move(TwipsVersPixels(jeu.x() + DecalageGaucheMessage), m.y());
  m.MetLargeurTwips(LargeurFenetreMessage);
  LargeurPanneau(m, LargeurPanneauMessage);
  Largeur(m.TitreMessage, LargeurTitreMessage);
  m.MetHauteurTwips(HauteurFenetreMessage);
  HauteurPanneau(m, HauteurPanneauMessage);
  Haut(m.LuMessage, HautOKMessage);
  m.MetLargeurContenuTwips(LargeurContenuMessage);
  m.CONTENU->repaint();
}

void AfficheMessage(const QString& TexteMessage, int16_t Style, const QString& Titre) {
  RazMessage();
  Msg& m = MSG();
  m.TitreMessage->setText(Titre);
  m.MetTexteContenu(TexteMessage);
  m.CONTENU->repaint();

  const DispositionMessage d = DisposeMessage(m.LargeurContenuTwips(), m.HauteurContenuTwips(), m.HauteurTwips());
  m.MetLargeurTwips(d.largeurFenetre);
  LargeurPanneau(m, d.largeurPanneau);
  Largeur(m.TitreMessage, d.largeurTitre);
  if (d.agrandie) {
    m.MetHauteurTwips(d.hauteurFenetre);
    HauteurPanneau(m, d.hauteurPanneau);
    Haut(m.LuMessage, d.hautOK);
  }

  const int icone = IndexIconeMessage(Style);
  if (icone >= 0) m.IconMessage->setPixmap(m.Iconinfo[static_cast<size_t>(icone)]->pixmap());
  m.repaint();

  // Modal to the whole program: the caller waits here until OK hides the window. It belongs to the
  // game window, which the desktop then never raises above it.
  RattacheAFenetre(m, FenetreJeu());
  m.show();
  m.activateWindow();
  if (!m.isVisible()) return;
  QEventLoop boucle;
  QObject::connect(&m, &Msg::Masquee, &boucle, &QEventLoop::quit);
  boucle.exec();
}

}  // namespace tambri::MSG1
