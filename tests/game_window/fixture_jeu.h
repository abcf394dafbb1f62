#pragma once
// What the game window tests share: a scripted random source, a recording platform that can look
// at the screen at every pause, an automatic reader of the message window, and a fresh window.

#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <functional>
#include <memory>

#include "init.h"
#include "jeu.h"
#include "msg_window.h"
#include "recording_platform.h"

namespace tambri::test {

// Returns the numbers it is given, then `suite`; counts the reseeds.
class HasardScript : public SourceHasard {
 public:
  double Rnd() override {
    if (valeurs.empty()) return suite;
    const double r = valeurs.front();
    valeurs.pop_front();
    return r;
  }
  void Randomize() override { ++reseeds; }

  std::deque<double> valeurs;
  double suite = 0.5;
  int reseeds = 0;
};

// The recording platform, with a look at the screen at each pause.
class PlateformeJeu : public RecordingPlatform {
 public:
  void Sleep(int millisecondes) override {
    if (surSleep) surSleep(millisecondes);
    RecordingPlatform::Sleep(millisecondes);
  }
  std::function<void(int)> surSleep;
};

// What the message window showed.
struct MessageVu {
  QString titre, texte;
  QColor panneau;
};

// Reads every message the message window shows, then presses its OK button.
class LecteurMessages {
 public:
  LecteurMessages() {
    minuterie_.setInterval(5);
    QObject::connect(&minuterie_, &QTimer::timeout, [this] {
      if (!MsgCharge() || !MSG().isVisible()) return;
      Msg& m = MSG();
      vus.push_back({m.TitreMessage->text(), m.CONTENU->text(), m.FormeMes->couleurFond()});
      m.LuMessage->click();
    });
    minuterie_.start();
  }
  std::vector<MessageVu> vus;

 private:
  QTimer minuterie_;
};

// The message panel's colours: grey as the message window stores it, dark blue once the about box
// or the end of a game has set it.
inline const QColor PanneauGris(128, 128, 128);
inline const QColor PanneauBleuFonce(0, 0, 192);

// The message window lives for the whole program, so a test that looks at the panel's colour
// first gives it back its stored grey.
inline void RemetPanneauGris() { MSG().FormeMes->setCouleurFond(PanneauGris); }

// Picture index a cell shows: 0 none, 1 red cross, 2 blue cross, -1 something else.
inline int ImageCase(const Jeu& jeu, int k) {
  const QPixmap& p = jeu.croix(k)->image();
  if (p.isNull()) return 0;
  for (int i = 1; i <= 2; ++i)
    if (p.cacheKey() == jeu.croixcolore(i).cacheKey()) return i;
  return -1;
}

inline int FaceSmiley(const Jeu& jeu) {
  for (int i = 0; i < 6; ++i)
    if (jeu.Smiley->image().cacheKey() == jeu.face(i).cacheKey()) return i;
  return -1;
}

// The readme strings and remarks the window reads, with remarks named by their index: "R0".."R47".
inline void RemplitInit() {
  INIT::RetourLigne = QStringLiteral("\r\n");
  INIT::Version = QStringLiteral("1.2");
  INIT::Coordonnees = QStringLiteral("Nom\r\nRue\r\nVille\r\nPays");
  INIT::AdresseWeb = QStringLiteral("http://www.example.com/");
  for (int i = 0; i < 48; ++i) INIT::MessageFin[static_cast<std::size_t>(i)] = QStringLiteral("R%1").arg(i);
}

// A loaded and shown game window on a recording platform, with its own random script.
struct Partie {
  PlateformeJeu plateforme;
  HasardScript hasard;
  LecteurMessages messages;
  std::unique_ptr<Jeu> jeu;
  bool expose = false;

  Partie() {
    RemplitInit();
    jeu = std::make_unique<Jeu>(&hasard);
    jeu->Form_Load();
    jeu->show();
    expose = QTest::qWaitForWindowExposed(jeu.get());
    plateforme.journal.clear();
  }

  // Puts marks on the board and on screen, as moves before this one left them.
  void Pose(std::initializer_list<int> cases, int16_t valeur) {
    for (int k : cases) {
      jeu->etat().Plateau(k) = valeur;
      jeu->AfficheCase(static_cast<int16_t>(k), valeur == CaseMachine ? 1 : 2);
    }
  }

  // A game under way: both scores, the move count and the answer to the next question.
  void EnCours(int16_t joueur, int16_t machine, int16_t coups, int reponse) {
    jeu->etat().Points = {joueur, machine};
    jeu->etat().NbCoups = coups;
    plateforme.reponses = {reponse};
  }

  // Runs the action and reports whether the process would have ended inside it.
  bool Termine(const std::function<void()>& action) {
    try {
      action();
    } catch (const ProcessusTermine&) {
      return true;
    }
    return false;
  }
};

}  // namespace tambri::test
