// The five picture buttons: their right-button tips, the catalogue, help, about box, web page and
// quit question.
#include <QApplication>
#include <QWindow>
#include <QtTest>

#include "fixture_jeu.h"
#include "publicite.h"
#include "text_contrast.h"
#include "texte_apropos.h"
#include "twips.h"

using namespace tambri;
using namespace tambri::test;

namespace {

// Presses and releases go through the window, as the window system hands them over: the release
// reaches the pressed button wherever the pointer is.
QPoint DansFenetre(const QWidget* w, QPoint p) { return w->mapTo(w->window(), p); }
void Presse(QWidget* w, Qt::MouseButton b) {
  QTest::mousePress(w->window()->windowHandle(), b, {}, DansFenetre(w, w->rect().center()));
}
void Relache(QWidget* w, Qt::MouseButton b, QPoint ou) {
  QTest::mouseRelease(w->window()->windowHandle(), b, {}, DansFenetre(w, ou));
}

QString Lignes(const QStringList& l) { return l.join(QLatin1Char('\n')); }

}  // namespace

class JeuBoutonsTest : public QObject {
  Q_OBJECT

 private slots:
  // An about box before any other and before any end of game shows on the grey panel; it turns the
  // panel dark blue once closed, so the next one shows on dark blue.
  void aProposDe() {
    Partie p;
    RemetPanneauGris();
    INIT::Coordonnees = QStringLiteral("Jean Dupont\r\n\r\n12 rue des Lilas\r\n75000 Paris");
    INIT::Version = QStringLiteral("1.20");
    p.jeu->BoutonIdentite_Click();
    p.jeu->BoutonIdentite_Click();

    QCOMPARE(p.messages.vus.size(), size_t(2));
    const QString texte = Lignes({"TAMBRI FREEWARE", "Version  V1.2", "", "Concepteur :", "", "Jean Dupont", "",
                                  "12 rue des Lilas", "75000 Paris", "", "", "Un programme de VOLUTREM"});
    for (const MessageVu& m : p.messages.vus) {
      QCOMPARE(m.titre, QStringLiteral("A propos de ... "));
      QCOMPARE(m.texte, texte);
    }
    QCOMPARE(p.messages.vus[0].panneau, PanneauGris);
    QCOMPARE(p.messages.vus[1].panneau, PanneauBleuFonce);
    QCOMPARE(MSG().FormeMes->couleurFond(), PanneauBleuFonce);
    QCOMPARE(p.plateforme.appels("Son("), QStringList({"Son(Ding.wav)", "Son(Ding.wav)"}));
    QCOMPARE(TexteAPropos().count(INIT::RetourLigne), 11);
  }

  void version_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");
    QTest::addRow("one decimal") << "1.2" << "1.2";
    QTest::addRow("comma") << "1,25" << "1.25";
    QTest::addRow("trailing zeros") << "2.50" << "2.5";
    QTest::addRow("whole") << "2" << "2";
    QTest::addRow("whole with zeros") << "3.00" << "3";
    QTest::addRow("below one") << "0.5" << ".5";
    QTest::addRow("rounded to two") << "1.256" << "1.26";
    QTest::addRow("blanks") << " 1.5 " << "1.5";
    QTest::addRow("not a number") << "v1.2b" << "v1.2b";
    QTest::addRow("two points") << "1.2.3" << "1.2.3";
    QTest::addRow("empty") << "" << "";
  }
  void version() {
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    QCOMPARE(FormateVersion(texte), attendu);
  }

  void conseils_data() {
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QPoint>("place");
    QTest::addRow("VOLUPUB") << "VOLUPUB" << "Catalogue" << QPoint(825, 1780);
    QTest::addRow("BoutonAide") << "BoutonAide" << "Mode d'emploi" << QPoint(825, 2980);
    QTest::addRow("BoutonIdentite") << "BoutonIdentite" << "Info utilisateur" << QPoint(825, 4180);
    QTest::addRow("BoutonFin") << "BoutonFin" << "Quitte le jeu" << QPoint(825, 6460);
  }
  // Right press shows the tip beside the button, in front of the cells; the release hides it,
  // also away from the button; nothing else happens.
  void conseils() {
    QFETCH(QString, bouton);
    QFETCH(QString, texte);
    QFETCH(QPoint, place);
    Partie p;
    Jeu& jeu = *p.jeu;
    auto* b = jeu.findChild<QPushButton*>(bouton);
    Presse(b, Qt::RightButton);
    QVERIFY(jeu.MsgAide->isVisible());
    QCOMPARE(jeu.MsgAide->text(), texte);
    QCOMPARE(jeu.MsgAide->pos(), QPoint(TwipsVersPixels(place.x()), TwipsVersPixels(place.y())));
    QCOMPARE(jeu.MsgAide->size(), QSize(TwipsVersPixels(1635), TwipsVersPixels(285)));
    QCOMPARE(jeu.childAt(jeu.MsgAide->geometry().center()), jeu.MsgAide);
    Relache(b, Qt::RightButton, QPoint(300, 50));  // away from the button
    QVERIFY(!jeu.MsgAide->isVisible());
    QCOMPARE(jeu.MsgAide->text(), texte);
    QCOMPARE(p.plateforme.journal, QStringList());
    // Only the left button gives a button the keyboard focus.
    QCOMPARE(jeu.focusWidget(), jeu.BoutonFin);
  }

  // The tip's text takes the system's window-text colour, not the window's dark green.
  void couleurDuConseil() {
    const QPalette avant = QApplication::palette();
    QPalette systeme = avant;
    systeme.setColor(QPalette::WindowText, QColor(90, 0, 120));
    QApplication::setPalette(systeme);
    Partie p;
    const QColor vu = p.jeu->MsgAide->palette().color(QPalette::WindowText);
    QApplication::setPalette(avant);
    QCOMPARE(vu, QColor(90, 0, 120));
    QCOMPARE(p.jeu->MsgAide->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xFF));
  }

  // The tip reads on its light cyan under any colour scheme; under a light one its text keeps the
  // system's colour.
  void conseilLisible_data() { LignesSchemas(); }
  void conseilLisible() {
    QFETCH(bool, sombre);
    const SchemaDeCouleurs schema(sombre);
    Partie p;
    Presse(p.jeu->VOLUPUB, Qt::RightButton);
    const double contraste = ContrasteDuTexte(*p.jeu->MsgAide);
    Relache(p.jeu->VOLUPUB, Qt::RightButton, QPoint(5, 5));
    QVERIFY2(contraste >= 4.5, qPrintable(QString::number(contraste, 'f', 2)));
    if (!sombre)
      QCOMPARE(p.jeu->MsgAide->palette().color(QPalette::WindowText), schema.Clair().color(QPalette::WindowText));
  }

  void pasDeConseilSurBoutonWeb() {
    Partie p;
    Presse(p.jeu->BoutonWeb, Qt::RightButton);
    QVERIFY(!p.jeu->MsgAide->isVisible());
    Relache(p.jeu->BoutonWeb, Qt::RightButton, QPoint(5, 5));
    QCOMPARE(p.plateforme.journal, QStringList());
  }

  // The left button clicks (help contents here) and leaves the tip as it is.
  void boutonGaucheEtConseil() {
    Partie p;
    Jeu& jeu = *p.jeu;
    Presse(jeu.BoutonAide, Qt::LeftButton);
    Relache(jeu.BoutonAide, Qt::LeftButton, jeu.BoutonAide->rect().center());
    QVERIFY(!jeu.MsgAide->isVisible());
    QCOMPARE(jeu.focusWidget(), jeu.BoutonAide);
    QCOMPARE(p.plateforme.journal.size(), 2);
    QCOMPARE(p.plateforme.journal[0], QStringLiteral("Son(Ding.wav)"));
    QVERIFY(p.plateforme.journal[1].startsWith("WinHelp(") &&
            p.plateforme.journal[1].endsWith(QStringLiteral("|%1|0)").arg(HELP_CONTENTS)));

    Presse(jeu.VOLUPUB, Qt::RightButton);
    QTest::mouseClick(jeu.BoutonAide, Qt::LeftButton);
    QVERIFY(jeu.MsgAide->isVisible());
    QCOMPARE(jeu.MsgAide->text(), QStringLiteral("Catalogue"));
    Relache(jeu.VOLUPUB, Qt::RightButton, QPoint(1, 1));
    QVERIFY(!jeu.MsgAide->isVisible());
  }

  void boutonWeb() {
    Partie p;
    QTest::mouseClick(p.jeu->BoutonWeb, Qt::LeftButton);
    QCOMPARE(p.plateforme.journal, QStringList({"Son(Key4.wav)", "ShellExecute(http://www.example.com/)"}));
  }

  // The catalogue opens modally, belonging to the game window, and the handler returns once it is
  // closed.
  void catalogue() {
    Partie p;
    bool vu = false;
    QWindow* proprietaire = nullptr;
    QTimer minuterie;
    minuterie.setInterval(20);
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* pub = qobject_cast<Publicite*>(w); pub && pub->isVisible()) {
          vu = true;
          proprietaire = pub->windowHandle()->transientParent();
          pub->RetourJeu_Click();
        }
    });
    minuterie.start();
    p.jeu->VOLUPUB_Click();
    QVERIFY(vu);
    QVERIFY(proprietaire);
    QCOMPARE(proprietaire, p.jeu->windowHandle());
    QCOMPARE(p.plateforme.journal.value(0), QStringLiteral("Son(volu.wav)"));
  }

  // Right after opening the space bar presses BoutonFin; Tab walks the buttons up the window.
  void clavier() {
    Partie p;
    Jeu& jeu = *p.jeu;
    QApplication::setActiveWindow(&jeu);
    QVERIFY(QTest::qWaitForWindowActive(&jeu));
    QCOMPARE(QApplication::focusWidget(), jeu.BoutonFin);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(p.plateforme.appels("MsgBox("), QStringList({"MsgBox(36|FIN|Voulez quitter TAMBRI ?)"}));
    for (QWidget* suivant : {static_cast<QWidget*>(jeu.BoutonWeb), static_cast<QWidget*>(jeu.BoutonIdentite),
                             static_cast<QWidget*>(jeu.BoutonAide), static_cast<QWidget*>(jeu.VOLUPUB),
                             static_cast<QWidget*>(jeu.BoutonFin)}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), suivant);
    }
  }

  // No leaves everything as it was; Yes ends the program.
  void quitter() {
    Partie p;
    Jeu& jeu = *p.jeu;
    p.Pose({1, 2, 3, 4, 5}, CaseJoueur);
    jeu.TraceLigne(1, 5);
    jeu.etat().Points = {1, 3};
    jeu.AfficheNote(0, 1);
    jeu.AfficheHumeur(4);
    jeu.MetSablier();
    const EtatJeu avant = jeu.etat();
    p.plateforme.reponses = {ReponseNon};
    jeu.BoutonFin_Click();
    QCOMPARE(p.plateforme.journal, QStringList({"Son(Ding.wav)", "MsgBox(36|FIN|Voulez quitter TAMBRI ?)"}));
    QCOMPARE(p.plateforme.fenetreMsgBox, &jeu);  // the box stays above the game window
    QVERIFY(jeu.etat().Plateau.cases == avant.Plateau.cases);
    QVERIFY(jeu.etat().Points == avant.Points);
    QCOMPARE(jeu.lignes().size(), size_t(1));
    QCOMPARE(FaceSmiley(jeu), 4);
    QCOMPARE(jeu.AffNote[0]->text(), QStringLiteral("1"));
    QCOMPARE(jeu.MousePointer(), 11);
    QCOMPARE(ImageCase(jeu, 3), 2);
    QVERIFY(jeu.isVisible());

    p.plateforme.reponses = {ReponseOui};
    QVERIFY(p.Termine([&] { jeu.BoutonFin_Click(); }));
    QVERIFY(!jeu.isVisible());
  }

  // The quit question asked while the computer searches: No lets it play on, Yes ends the program
  // before it plays.
  // The catalogue and the about box opened from a yield of the search hold it until they are
  // closed; the computer then plays the cell it would have played without them.
  void fenetresPendantLaRecherche_data() {
    QTest::addColumn<QString>("bouton");
    QTest::addRow("catalogue") << "VOLUPUB";
    QTest::addRow("about box") << "BoutonIdentite";
  }
  void fenetresPendantLaRecherche() {
    QFETCH(QString, bouton);
    const auto joue = [](const std::function<void(Jeu&, int)>& pendant) {
      Partie p;
      Jeu& jeu = *p.jeu;
      p.Pose({150, 152, 170}, CaseMachine);
      p.Pose({133, 134, 135}, CaseJoueur);
      jeu.etat().NbCoups = 6;
      p.plateforme.surDoEvents = [&](int n) { pendant(jeu, n); };
      jeu.croix_Click(151);
      return std::pair(jeu.etat().CaseChoisie, p.messages.vus.size());
    };
    const int16_t sansInterruption = joue([](Jeu&, int) {}).first;

    bool ouverteEnPensant = false;
    QTimer fermeCatalogue;
    fermeCatalogue.setInterval(20);
    int cataloguesVus = 0;
    QObject::connect(&fermeCatalogue, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* pub = qobject_cast<Publicite*>(w); pub && pub->isVisible()) {
          ++cataloguesVus;
          pub->RetourJeu_Click();
        }
    });
    fermeCatalogue.start();
    const auto [avecFenetre, messagesVus] = joue([&](Jeu& jeu, int n) {
      if (n != 100) return;
      ouverteEnPensant = jeu.SablierActif();
      if (bouton == QLatin1String("VOLUPUB"))
        jeu.VOLUPUB_Click();
      else
        jeu.BoutonIdentite_Click();
    });
    QVERIFY(ouverteEnPensant);
    QCOMPARE(cataloguesVus + static_cast<int>(messagesVus), 1);
    QVERIFY(sansInterruption != 0);
    QCOMPARE(avecFenetre, sansInterruption);
  }

  void quitterPendantLaRecherche_data() {
    QTest::addColumn<int>("reponse");
    QTest::addRow("No") << int(ReponseNon);
    QTest::addRow("Yes") << int(ReponseOui);
  }
  void quitterPendantLaRecherche() {
    QFETCH(int, reponse);
    Partie p;
    Jeu& jeu = *p.jeu;
    p.Pose({150}, CaseMachine);
    jeu.etat().NbCoups = 1;
    p.plateforme.reponses = {reponse};
    bool sablierPendant = false;
    p.plateforme.surDoEvents = [&](int n) {
      if (n != 100) return;
      sablierPendant = jeu.SablierActif();
      jeu.croix_Click(1);  // refused while the computer thinks
      jeu.BoutonFin_Click();
    };
    const bool termine = p.Termine([&] { jeu.croix_Click(151); });
    QVERIFY(sablierPendant);
    QCOMPARE(jeu.etat().Plateau(1), CaseVide);
    QCOMPARE(termine, reponse == ReponseOui);
    QCOMPARE(p.plateforme.appels("Son(Bing").size(), reponse == ReponseOui ? 0 : 1);
    int marques = 0;
    for (int k = 1; k <= NbCases; ++k) marques += jeu.etat().Plateau(k) == CaseMachine;
    QCOMPARE(marques, reponse == ReponseOui ? 1 : 2);
  }
};

QTEST_MAIN(JeuBoutonsTest)
#include "jeu_boutons_test.moc"
