// The message window on screen: its loading, sizes, place, icon, panel colour, focus and OK.
// The window is one per process, so the slots that need it fresh come first and run in order.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>

#include "fonts.h"
#include "init.h"
#include "msg1.h"
#include "msg_window.h"
#include "recording_platform.h"

using namespace tambri;

namespace {

const QColor Gris(128, 128, 128);
const QString RetourLigne = QStringLiteral("\r\n");

// What the window looks like while a message is shown.
struct Releve {
  bool visible = false;
  bool actif = false;
  bool modale = false;
  QWindow* proprietaire = nullptr;  // the transient parent
  QWidget* focus = nullptr;
  QRect fenetre, panneau, ombre, titre, contenu, ok;
  QImage icone;
  QColor couleurPanneau;
  QStringList journal;
  QImage capture;
};

QString Lignes(int nombre) {
  QStringList l;
  for (int i = 1; i <= nombre; ++i) l << QStringLiteral("Ligne %1").arg(i);
  return l.join(RetourLigne);
}

QImage Image(const QLabel* l) { return l->pixmap().toImage(); }

}  // namespace

class MessageWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<test::RecordingPlatform> plateforme_;
  // The game window: the active window until a message shows, as it is again once OK has hidden
  // the message (a window manager gives it back the activation; the headless platform does not).
  QWidget jeu_;

  // Shows a message; once it is on screen, takes a reading of the window and presses OK.
  Releve Affiche(const QString& texte, int16_t style, const QString& titre = QStringLiteral("TITRE")) {
    jeu_.activateWindow();
    if (!QTest::qWaitForWindowActive(&jeu_, 2000)) qWarning("the game window did not become active");
    Releve r;
    QTimer::singleShot(0, [&] {
      Msg& m = MSG();
      r.visible = m.isVisible();
      r.actif = QTest::qWaitForWindowActive(&m, 2000);
      r.modale = m.isModal() && m.windowModality() == Qt::ApplicationModal;
      r.proprietaire = m.windowHandle()->transientParent();
      r.focus = QApplication::focusWidget();
      r.fenetre = m.frameGeometry();
      r.panneau = m.FormeMes->geometry();
      r.ombre = m.OmbreMes->geometry();
      r.titre = m.TitreMessage->geometry();
      r.contenu = m.CONTENU->geometry();
      r.ok = m.LuMessage->geometry();
      r.icone = Image(m.IconMessage);
      r.couleurPanneau = m.FormeMes->couleurFond();
      r.journal = plateforme_->journal;
      r.capture = m.grab().toImage();
      m.LuMessage->click();
    });
    plateforme_->journal.clear();
    MSG1::AfficheMessage(texte, style, titre);
    return r;
  }

  static void Sauve(const Releve& r, const char* nom) {
    const QString dossier = qEnvironmentVariable("TAMBRI_CAPTURES");
    if (!dossier.isEmpty()) r.capture.save(dossier + QStringLiteral("/message_%1.png").arg(QLatin1String(nom)));
  }

 private slots:
  void initTestCase() {
    ChargePolices();
    plateforme_ = std::make_unique<test::RecordingPlatform>();
    jeu_.setGeometry(0, 0, 200, 100);
    jeu_.show();
    DefinitFenetreJeu(&jeu_);
  }

  // Needs a process in which nothing has loaded the window yet.
  void lePremierSonChargeLaFenetreSansLaMontrer() {
    QVERIFY(!MsgCharge());
    INIT::JoueSon(QStringLiteral("Key4"));
    QVERIFY(MsgCharge());
    QVERIFY(!MSG().isVisible());
    QCOMPARE(plateforme_->journal, QStringList{QStringLiteral("Son(Key4.wav)")});
    QCOMPARE(MSG().windowTitle(), QStringLiteral("MESSAGE"));
    QVERIFY(MSG().windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(MSG().windowIcon().pixmap(32, 32).size(), QSize(32, 32));
  }

  void lesSixIconesDeLaReserveSontDistinctes() {
    Msg& m = MSG();
    for (size_t i = 0; i < m.Iconinfo.size(); ++i) {
      QCOMPARE(Image(m.Iconinfo[i]).size(), QSize(32, 32));
      QVERIFY(m.Iconinfo[i]->isHidden());
      for (size_t j = 0; j < i; ++j) QVERIFY2(Image(m.Iconinfo[i]) != Image(m.Iconinfo[j]), "two icons alike");
    }
  }

  // Needs the first message of the process, shown before anyone sets the panel's colour.
  void lePremierMessageAuCode97MontreLePointDInterrogationSurPanneauGris() {
    const Releve r = Affiche(QStringLiteral("Premier"), 97);
    QCOMPARE(r.icone, Image(MSG().Iconinfo[1]));
    QCOMPARE(r.couleurPanneau, Gris);
  }

  void laFenetreSeMontreModaleApresLeDingAvecLeFocusSurOK() {
    // The sounds already played at the moment the window shows.
    QStringList journalALaMontree;
    struct Filtre : QObject {
      std::function<void()> surMontree;
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) surMontree();
        return false;
      }
    } filtre;
    filtre.surMontree = [&] { journalALaMontree = plateforme_->journal; };
    MSG().installEventFilter(&filtre);
    const Releve r = Affiche(QStringLiteral("Bonjour"), 64);
    MSG().removeEventFilter(&filtre);
    QVERIFY(r.visible);
    QVERIFY(r.actif);
    QVERIFY(r.modale);
    // It belongs to the game window, which the desktop then never raises above it.
    QCOMPARE(r.proprietaire, jeu_.windowHandle());
    QCOMPARE(r.focus, MSG().LuMessage);
    QCOMPARE(journalALaMontree, QStringList{QStringLiteral("Son(Ding.wav)")});
    // OK hid the window and AfficheMessage returned; the window stays loaded.
    QVERIFY(MsgCharge());
    QVERIFY(!MSG().isVisible());
  }

  void laToucheEntreeFermeLeMessage() {
    jeu_.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&jeu_, 2000));
    QTimer::singleShot(0, [] {
      if (!QTest::qWaitForWindowActive(&MSG(), 2000)) return;
      if (QWidget* focus = QApplication::focusWidget()) QTest::keyClick(focus, Qt::Key_Return);
    });
    QTimer garde;  // presses OK itself if the key did not close the window
    bool fermeeParGarde = false;
    garde.callOnTimeout([&] {
      fermeeParGarde = true;
      MSG().LuMessage->click();
    });
    garde.start(3000);
    MSG1::AfficheMessage(QStringLiteral("Entrée"), 96, QStringLiteral("T"));
    QVERIFY(!fermeeParGarde);
    QVERIFY(!MSG().isVisible());
  }

  void seulOKFermeLeMessage() {
    bool ouverteApresFermeture = false;
    QTimer::singleShot(0, [&] {
      MSG().close();
      ouverteApresFermeture = MSG().isVisible();
      MSG().LuMessage->click();
    });
    MSG1::AfficheMessage(QStringLiteral("Fermeture"), 96, QStringLiteral("T"));
    QVERIFY(ouverteApresFermeture);
    QVERIFY(!MSG().isVisible());
  }

  void leTitreEstMontreTelQuel() {
    Affiche(QStringLiteral("x"), 96, QStringLiteral("A propos de ... "));
    QCOMPARE(MSG().TitreMessage->text(), QStringLiteral("A propos de ... "));
  }

  void lIconeSuitLeCode_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("index");
    const std::pair<int, int> cas[] = {{16, 0}, {-5, 0}, {17, 1}, {47, 1}, {48, 2}, {63, 2},
                                       {64, 3}, {79, 3}, {80, 4}, {95, 4}, {96, 5}};
    for (auto [code, index] : cas) QTest::addRow("%d", code) << code << index;
  }
  void lIconeSuitLeCode() {
    QFETCH(int, code);
    QFETCH(int, index);
    const Releve r = Affiche(QStringLiteral("Icône"), static_cast<int16_t>(code));
    QCOMPARE(r.icone, Image(MSG().Iconinfo[static_cast<size_t>(index)]));
  }

  void unCodeAuDessusDe96GardeLIconePrecedente() {
    Affiche(QStringLiteral("Information"), 64);
    const Releve r = Affiche(QStringLiteral("Encore"), 200);
    QCOMPARE(r.icone, Image(MSG().Iconinfo[3]));
  }

  // Sizes in pixels: twips / 15, rounded.
  void unTexteCourtGardeLaFenetreParDefaut() {
    const Releve r = Affiche(Lignes(3), 96);
    QCOMPARE(r.contenu.height(), 3 * Affiche(QStringLiteral("Une"), 96).contenu.height());
    QVERIFY(r.contenu.height() * 15 + 1100 <= 1850);
    QCOMPARE(r.fenetre.size(), QSize(347, 123));  // 5200 x 1850
    QCOMPARE(r.panneau, QRect(0, 0, 333, 110));  // 5000 x 1655
    QCOMPARE(r.ombre, QRect(8, 11, 333, 110));
    QCOMPARE(r.titre, QRect(80, 9, 252, 16));  // 3780 x 240
    QCOMPARE(r.contenu.topLeft(), QPoint(80, 41));
    QCOMPARE(r.contenu.width(), 233);  // 3500
    QCOMPARE(r.ok.topLeft(), QPoint(16, 80));  // (240, 1200)
  }

  void douzeLignesAgrandissentLaFenetre() {
    const int uneLigne = Affiche(QStringLiteral("Une"), 96).contenu.height();
    const Releve r = Affiche(Lignes(12), 96);
    const int H = r.contenu.height() * 15;
    QCOMPARE(r.contenu.height(), 12 * uneLigne);
    QCOMPARE(r.fenetre.size(), QSize(347, static_cast<int>(std::lround((H + 1100) / 15.0))));
    QCOMPARE(r.panneau.size(), QSize(333, static_cast<int>(std::lround((H + 900) / 15.0))));
    QCOMPARE(r.ombre.size(), r.panneau.size());
    QCOMPARE(r.ok.top(), static_cast<int>(std::lround((H + 300) / 15.0)));
    Sauve(r, "douze_lignes");
    // Lines of 195 twips (13 pixels), as the stored layout has them: 3440 high, OK at 2640.
    if (uneLigne == 13) {
      QCOMPARE(r.fenetre.height(), 229);
      QCOMPARE(r.ok.top(), 176);
    }
  }

  void unLongTexteSeReplieALaLargeurDuLibelle() {
    const int uneLigne = Affiche(QStringLiteral("Une"), 96).contenu.height();
    const Releve r = Affiche(QString(40, QLatin1Char(' ')).replace(QLatin1Char(' '), QStringLiteral("mot ")), 96);
    QCOMPARE(r.contenu.width(), 233);
    QVERIFY(r.contenu.height() > 3 * uneLigne);
    QCOMPARE(r.ok.top(), static_cast<int>(std::lround((r.contenu.height() * 15 + 300) / 15.0)));
  }

  // A contact line such as "<jean@exemple.fr>" comes from the readme: it is shown as written,
  // never taken for markup that would swallow it and join the lines.
  void unTexteEnChevronsResteDuTexte() {
    const int uneLigne = Affiche(QStringLiteral("Une"), 96).contenu.height();
    const QString texte = QStringLiteral("<b>Contact</b> <jean@exemple.fr>") + RetourLigne + QStringLiteral("Ligne 2");
    const Releve r = Affiche(texte, 96);
    QCOMPARE(r.contenu.height(), 2 * uneLigne);
  }

  void unMessageCourtApresUnLongRevientAuDefaut() {
    Affiche(Lignes(12), 96);
    const Releve r = Affiche(QStringLiteral("Court"), 96);
    QCOMPARE(r.fenetre.size(), QSize(347, 123));
    QCOMPARE(r.panneau.size(), QSize(333, 110));
    QCOMPARE(r.ok.top(), 80);
    Sauve(r, "court");
  }

  void laFenetreSePlaceContreLaFenetreDeJeu() {
    jeu_.move(300, 200);
    QCOMPARE(Affiche(QStringLiteral("Ici"), 96).fenetre.topLeft(), QPoint(380, 253));  // + (1200, 800) twips
    jeu_.move(30, 600);
    QCOMPARE(Affiche(QStringLiteral("Là"), 96).fenetre.topLeft(), QPoint(110, 653));
    {
      QWidget parti;
      parti.move(500, 500);
      DefinitFenetreJeu(&parti);
    }
    QCOMPARE(FenetreJeu(), nullptr);
    QCOMPARE(Affiche(QStringLiteral("Sans jeu"), 96).fenetre.topLeft(), QPoint(80, 53));
    DefinitFenetreJeu(&jeu_);
  }

  void lePanneauGardeLeBleuFonceUneFoisDonne() {
    MSG().FormeMes->setCouleurFond(BleuFoncePanneau);
    const Releve r = Affiche(QStringLiteral("Bleu"), 96);
    QCOMPARE(r.couleurPanneau, BleuFoncePanneau);
    QCOMPARE(Affiche(QStringLiteral("Encore bleu"), 17).couleurPanneau, BleuFoncePanneau);
  }

  // The picture on screen: yellow window, panel, its shadow, logo on black.
  void lAspect() {
    MSG().FormeMes->setCouleurFond(BleuFoncePanneau);
    const Releve r = Affiche(Lignes(5), 96, QStringLiteral("VOUS AVEZ GAGNE !"));
    const QImage& c = r.capture;
    QCOMPARE(c.size(), r.fenetre.size());
    QCOMPARE(c.pixelColor(c.width() - 1, 2), QColor(255, 255, 224));   // right of the panel
    QCOMPARE(c.pixelColor(0, 0), QColor(0, 255, 255));                 // the panel's outline
    QCOMPARE(c.pixelColor(r.panneau.right() - 20, r.panneau.bottom() - 5), QColor(0, 0, 192));
    QCOMPARE(c.pixelColor(r.ombre.right() - 1, r.ombre.bottom() - 1), QColor(64, 64, 64));
    QCOMPARE(c.pixelColor(5 + 70, 5 + 30), QColor(Qt::black));          // the logo box beyond its picture
    int blancs = 0;  // the text, in white
    for (int y = r.contenu.top(); y <= r.contenu.bottom(); ++y)
      for (int x = r.contenu.left(); x <= r.contenu.right(); ++x) blancs += c.pixelColor(x, y) == Qt::white;
    QVERIFY(blancs > 20);
    Sauve(r, "cinq_lignes");
  }
};

QTEST_MAIN(MessageWindowTest)
#include "message_window_test.moc"
