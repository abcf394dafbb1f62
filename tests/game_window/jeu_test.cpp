// The game window at play: the player's clicks, the blink, the scored line, the computer's reply,
// the end of a game and the window's opening and closing.
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "fixture_jeu.h"
#include "jeu_layout.h"
#include "twips.h"

using namespace tambri;
using namespace tambri::test;

namespace {

const QColor VertLigne(0, 128, 0);

bool DansCarreCentral(int k) {
  const int r = (k - 1) / 18, c = (k - 1) % 18;
  return r >= 6 && r <= 11 && c >= 6 && c <= 11;
}

// Cells holding the given value.
QList<int> Cases(Jeu& jeu, int16_t valeur) {
  QList<int> l;
  for (int k = 1; k <= NbCases; ++k)
    if (jeu.etat().Plateau(k) == valeur) l << k;
  return l;
}

}  // namespace

class JeuTest : public QObject {
  Q_OBJECT

 private slots:
  void ouverture() {
    Partie p;
    Jeu& jeu = *p.jeu;
    QVERIFY(p.expose);
    QCOMPARE(jeu.windowTitle(), QStringLiteral("   TAMBRI freeware       version 1.2"));
    QCOMPARE(FaceSmiley(jeu), 2);
    QCOMPARE(jeu.AffPourcent->text(), QStringLiteral("000"));
    QCOMPARE(jeu.AffNote[0]->text(), QStringLiteral("0"));
    QCOMPARE(jeu.AffNote[1]->text(), QStringLiteral("0"));
    QVERIFY(!jeu.MsgAide->isVisible());
    QCOMPARE(jeu.MousePointer(), 0);
    QCOMPARE(jeu.size(), QSize(458, 500));
    QCOMPARE(jeu.focusWidget(), jeu.BoutonFin);
    QCOMPARE(FenetreJeu(), &jeu);
    // The first window is centred on the screen.
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    QVERIFY2((jeu.frameGeometry().center() - ecran.center()).manhattanLength() <= 2,
             qPrintable(QStringLiteral("window at %1,%2").arg(jeu.x()).arg(jeu.y())));
  }

  void legendeSansVersion() {
    RemplitInit();
    PlateformeJeu plateforme;
    INIT::Version.clear();
    Jeu jeu;
    jeu.Form_Load();
    QCOMPARE(jeu.windowTitle(), QStringLiteral("   TAMBRI freeware       version "));
  }

  // Flash by flash: nothing for 100 ms, the blue cross for 150 ms, twice; the board takes the
  // player's mark only once the blink is over. Then the computer replies in the centre.
  void clicSurCaseVide() {
    Partie p;
    Jeu& jeu = *p.jeu;
    QStringList vu;
    p.plateforme.surSleep = [&](int ms) {
      if (vu.size() < 4) vu << QStringLiteral("%1:%2:%3").arg(ImageCase(jeu, 1)).arg(ms).arg(jeu.etat().Plateau(1));
    };
    jeu.croix_Click(1);
    QCOMPARE(vu, QStringList({"0:100:0", "2:150:0", "0:100:0", "2:150:0"}));
    QCOMPARE(jeu.etat().Plateau(1), CaseJoueur);
    QCOMPARE(ImageCase(jeu, 1), 2);

    const QList<int> machine = Cases(jeu, CaseMachine);
    QCOMPARE(machine.size(), 1);
    QVERIFY(DansCarreCentral(machine[0]));
    QCOMPARE(ImageCase(jeu, machine[0]), 1);
    QCOMPARE(jeu.etat().NbCoups, int16_t(2));
    QCOMPARE(jeu.MousePointer(), 0);
    QCOMPARE(p.plateforme.appels("Son("), QStringList({"Son(Key4.wav)", "Son(Bing.wav)"}));
    // The player's two flashes, then the computer's eight.
    QCOMPARE(p.plateforme.appels("Sleep(").size(), 4 + 16);
    // The opening changes neither the percentage nor the face.
    QCOMPARE(jeu.AffPourcent->text(), QStringLiteral("000"));
    QCOMPARE(FaceSmiley(jeu), 2);
  }

  void clicRefuse_data() {
    QTest::addColumn<int>("valeur");
    QTest::addColumn<bool>("sablier");
    for (bool sablier : {false, true}) {
      const char* s = sablier ? " hourglass" : "";
      QTest::addRow("player%s", s) << int(CaseJoueur) << sablier;
      QTest::addRow("computer%s", s) << int(CaseMachine) << sablier;
      QTest::addRow("neutral%s", s) << int(CaseNeutre) << sablier;
    }
    QTest::addRow("empty hourglass") << int(CaseVide) << true;
  }
  void clicRefuse() {
    QFETCH(int, valeur);
    QFETCH(bool, sablier);
    Partie p;
    Jeu& jeu = *p.jeu;
    jeu.etat().Plateau(100) = static_cast<int16_t>(valeur);
    if (sablier) jeu.MetSablier();
    jeu.croix_Click(100);
    QCOMPARE(p.plateforme.journal, QStringList());
    QCOMPARE(jeu.etat().Plateau(100), int16_t(valeur));
    QCOMPARE(jeu.etat().NbCoups, int16_t(0));
    QCOMPARE(ImageCase(jeu, 100), 0);
  }

  // A real click on the cell's image reaches croix_Click; the pointer shows the hourglass while
  // the computer thinks.
  void clicSouris() {
    Partie p;
    Jeu& jeu = *p.jeu;
    jeu.MetSablier();
    QCOMPARE(jeu.cursor().shape(), Qt::WaitCursor);
    QVERIFY(jeu.SablierActif());
    jeu.RetireSablier();
    QCOMPARE(jeu.cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(jeu.croix(40), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(jeu.etat().Plateau(40), CaseJoueur);
    QCOMPARE(Cases(jeu, CaseMachine).size(), 1);
  }

  // Four blue crosses in row 0; the fifth scores: the green line on screen, "Pop" between two
  // half-second pauses, then "Key4", and the player's counter at 1.
  void ligneDeCinq() {
    Partie p;
    Jeu& jeu = *p.jeu;
    p.Pose({1, 2, 3, 4}, CaseJoueur);
    const QPoint milieu(TwipsVersPixels(2025 + 240), TwipsVersPixels(1620 + 100));  // between cells 1 and 2
    QVERIFY(jeu.grab().toImage().pixelColor(milieu) != VertLigne);

    QImage pendantPause;
    p.plateforme.surSleep = [&](int ms) {
      if (ms == 500 && pendantPause.isNull()) pendantPause = jeu.grab().toImage();
    };
    jeu.croix_Click(5);

    QCOMPARE(jeu.etat().Points[0], int16_t(1));
    QCOMPARE(jeu.AffNote[0]->text(), QStringLiteral("1"));
    for (int k = 1; k <= 5; ++k) QCOMPARE(jeu.etat().Plateau(k), CaseNeutre);
    QCOMPARE(jeu.lignes().size(), size_t(1));
    const QLine attendue(TwipsVersPixels(2125), TwipsVersPixels(1720), TwipsVersPixels(2970 + 100),
                         TwipsVersPixels(1720));
    QCOMPARE(jeu.lignes()[0], attendue);

    // The line is on screen during the pause that follows it, where no cross covers it.
    QVERIFY(!pendantPause.isNull());
    const QImage apres = jeu.grab().toImage();
    for (const QImage& image : {pendantPause, apres}) {
      QCOMPARE(image.pixelColor(milieu), VertLigne);
      QCOMPARE(image.pixelColor(milieu + QPoint(30, 0)), VertLigne);
      QVERIFY(image.pixelColor(milieu + QPoint(0, 4)) != VertLigne);
    }

    const QStringList journal = p.plateforme.journal;
    const int pop = journal.indexOf("Son(Pop.wav)");
    QVERIFY(pop > 0);
    QCOMPARE(journal.mid(pop - 1, 4), QStringList({"Sleep(500)", "Son(Pop.wav)", "Sleep(500)", "Son(Key4.wav)"}));
  }

  // The verdict by the scores at the end of a game, answered Yes.
  void finDePartie_data() {
    QTest::addColumn<int>("joueur");
    QTest::addColumn<int>("machine");
    QTest::addColumn<double>("r");
    QTest::addColumn<bool>("gagne");
    QTest::addColumn<QString>("remarque");
    QTest::addRow("6 to 5") << 6 << 5 << 0.0 << true << "R0";
    QTest::addRow("6 to 0") << 6 << 0 << 0.999 << true << "R26";
    QTest::addRow("full board 3 to 2") << 3 << 2 << 0.5 << true << "R13";
    QTest::addRow("computer 6") << 2 << 6 << 0.0 << false << "R27";
    QTest::addRow("computer 6 last taunt") << 5 << 6 << 0.999 << false << "R47";
    QTest::addRow("full board 0 to 0") << 0 << 0 << 0.5 << false << "R37";
  }
  void finDePartie() {
    QFETCH(int, joueur);
    QFETCH(int, machine);
    QFETCH(double, r);
    QFETCH(bool, gagne);
    QFETCH(QString, remarque);
    Partie p;
    Jeu& jeu = *p.jeu;
    p.Pose({10, 11}, CaseJoueur);
    jeu.TraceLigne(10, 11);
    p.EnCours(int16_t(joueur), int16_t(machine), 40, ReponseOui);
    jeu.AffichePourcent("57");
    p.hasard.valeurs = {r};
    RemetPanneauGris();  // the verdict's dark blue is set by the end of the game itself
    int faceAvantPause = -1;
    p.plateforme.surSleep = [&](int ms) {
      if (ms == 1800) faceAvantPause = FaceSmiley(jeu);
    };

    jeu.FinDePartie();

    const QString titre = gagne ? "VOUS AVEZ GAGNE !" : "VOUS AVEZ PERDU";
    const QString son = gagne ? "Son(Applau.wav)" : "Son(Boing.wav)";
    QCOMPARE(faceAvantPause, gagne ? 0 : 5);
    QCOMPARE(p.messages.vus.size(), size_t(1));
    QCOMPARE(p.messages.vus[0].titre, titre);
    QCOMPARE(p.messages.vus[0].texte, remarque);
    QCOMPARE(p.messages.vus[0].panneau, PanneauBleuFonce);
    // Sound, pause, then the message (its own "Ding"), then the question.
    QCOMPARE(p.plateforme.journal.mid(0, 4),
             QStringList({son, "Sleep(1800)", "Son(Ding.wav)",
                          "MsgBox(36|FIN DE PARTIE|Voulez-vous faire une nouvelle partie ?)"}));
    QCOMPARE(p.plateforme.fenetreMsgBox, &jeu);  // the question stays above the game window
    // Yes: a new game, which leaves the face and the percentage.
    QCOMPARE(Cases(jeu, CaseVide).size(), NbCases);
    QCOMPARE(ImageCase(jeu, 10), 0);
    QVERIFY(jeu.lignes().empty());
    QCOMPARE(jeu.etat().NbCoups, int16_t(0));
    QCOMPARE(jeu.AffNote[0]->text(), QStringLiteral("0"));
    QCOMPARE(jeu.AffNote[1]->text(), QStringLiteral("0"));
    QCOMPARE(FaceSmiley(jeu), gagne ? 0 : 5);
    QCOMPARE(jeu.AffPourcent->text(), QStringLiteral("57"));
  }

  // The player's sixth run ends the game; after Yes the computer opens the new game at once.
  void victoireDuJoueurPuisOui() {
    Partie p;
    Jeu& jeu = *p.jeu;
    p.Pose({19, 20, 21, 22}, CaseJoueur);
    p.Pose({300, 302}, CaseMachine);
    p.EnCours(5, 2, 60, ReponseOui);
    jeu.croix_Click(23);

    QCOMPARE(p.messages.vus.size(), size_t(1));
    QCOMPARE(p.messages.vus[0].titre, QStringLiteral("VOUS AVEZ GAGNE !"));
    const QList<int> machine = Cases(jeu, CaseMachine);
    QCOMPARE(machine.size(), 1);
    QVERIFY(DansCarreCentral(machine[0]));
    QCOMPARE(Cases(jeu, CaseJoueur).size(), 0);
    QCOMPARE(jeu.etat().NbCoups, int16_t(1));
    QVERIFY(jeu.lignes().empty());
    QCOMPARE(FaceSmiley(jeu), 0);
    QCOMPARE(jeu.MousePointer(), 0);
  }

  // The computer's sixth run ends the game; after Yes the board waits for the player.
  void victoireDeLaMachinePuisOui() {
    Partie p;
    Jeu& jeu = *p.jeu;
    p.Pose({91, 92, 93, 94}, CaseMachine);
    p.Pose({200}, CaseJoueur);
    p.EnCours(0, 5, 30, ReponseOui);
    jeu.croix_Click(324);

    QCOMPARE(p.messages.vus.size(), size_t(1));
    QCOMPARE(p.messages.vus[0].titre, QStringLiteral("VOUS AVEZ PERDU"));
    QCOMPARE(Cases(jeu, CaseVide).size(), NbCases);
    QCOMPARE(jeu.etat().NbCoups, int16_t(0));
    QCOMPARE(FaceSmiley(jeu), 5);
    QCOMPARE(jeu.MousePointer(), 0);
  }

  // No: the window unloads and the process ends; the computer does not reply.
  void nonTermineLeProgramme() {
    Partie p;
    Jeu& jeu = *p.jeu;
    p.Pose({19, 20, 21, 22}, CaseJoueur);
    p.EnCours(5, 0, 50, ReponseNon);
    p.hasard.valeurs = {0.3, 0.9};  // the remark, then the closing draw
    QVERIFY(p.Termine([&] { jeu.croix_Click(23); }));
    QVERIFY(!jeu.isVisible());
    QCOMPARE(Cases(jeu, CaseMachine).size(), 0);
    QCOMPARE(p.plateforme.appels("Son(Bing").size(), 0);
    QCOMPARE(p.plateforme.journal.last(), QStringLiteral("FinProcessus()"));
  }

  // Every closing: help viewer told to quit, reseed, one draw; the maker's page opens when
  // int(6 r) is 0, then the window hides and the process ends.
  void fermeture_data() {
    QTest::addColumn<double>("r");
    QTest::addColumn<bool>("ouvre");
    QTest::addRow("0") << 0.0 << true;
    QTest::addRow("just below 1/6") << 0.1666 << true;
    QTest::addRow("1/6") << 1.0 / 6 + 1e-9 << false;
    QTest::addRow("0.99") << 0.99 << false;
  }
  void fermeture() {
    QFETCH(double, r);
    QFETCH(bool, ouvre);
    struct JeuFermable : Jeu {
      using Jeu::Jeu;
      using Jeu::closeEvent;
    };
    RemplitInit();
    PlateformeJeu plateforme;
    HasardScript hasard;
    JeuFermable jeu(&hasard);
    jeu.Form_Load();
    jeu.show();
    hasard.valeurs = {r};
    plateforme.journal.clear();
    QCloseEvent fermeture;
    bool termine = false;
    try {
      jeu.closeEvent(&fermeture);
    } catch (const ProcessusTermine&) {
      termine = true;
    }
    QVERIFY(termine);
    QVERIFY(fermeture.isAccepted());
    QCOMPARE(hasard.reseeds, 1);
    QVERIFY(!jeu.isVisible());
    QStringList attendu = {plateforme.journal.first()};
    QVERIFY(attendu[0].startsWith("WinHelp(") && attendu[0].contains(QStringLiteral("|%1|").arg(HELP_QUIT)));
    if (ouvre) attendu << "ShellExecute(http://www.volutrem.example/redir001.htm)";
    attendu << "FinProcessus()";
    QCOMPARE(plateforme.journal, attendu);
  }

  void clignoteZeroFois() {
    Partie p;
    p.jeu->AfficheCase(8, 1);
    p.jeu->ClignoteCase(8, 2, 0);
    QCOMPARE(ImageCase(*p.jeu, 8), 1);
    QCOMPARE(p.plateforme.journal, QStringList());
  }

  void clicHorsDesCases() {
    Partie p;
    QTest::mouseClick(p.jeu->ErreurFrappe, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(p.plateforme.appels("WinHelp(").size(), 1);
    QVERIFY(p.plateforme.journal.first().endsWith(QStringLiteral("|%1|0)").arg(HELP_CONTEXT)));
    QCOMPARE(p.plateforme.appels("Son(").size(), 0);
  }
};

QTEST_MAIN(JeuTest)
#include "jeu_test.moc"
