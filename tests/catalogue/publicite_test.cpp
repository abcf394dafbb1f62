// The catalogue window: its state at every opening, the product buttons, the two links and the
// only way out.
#include <QPointer>
#include <QScopeGuard>
#include <QWindow>
#include <QPushButton>
#include <memory>
#include <tuple>
#include <vector>

#include "catalogue_content.h"
#include "clickable_label.h"
#include "catalogue_fixture.h"
#include "graphical_button.h"
#include "init.h"
#include "redirect_address.h"
#include "text_contrast.h"
#include "threed_controls.h"

using namespace tambri;
using namespace tambri::test;

namespace {

// Each of the eight detail fields shows a leading space and a bare label before any title is
// picked. VerifieInvitation compares this list, in order, with the captions of Champ[0] to
// Champ[7].
const QStringList ChampsAuChargement{" version:", " type:", " licence:", " langue:",
                                     " mode:", " multimedia:", " taille:", " OS:"};

// Whatever a check inside the modal loop finds, the window is closed so that the loop returns.
auto FermeEnSortant(Publicite* fenetre) {
  // The guard fires when the returned object leaves scope, even when a failed QVERIFY returns
  // early from the timer lambda. Closing through RetourJeu_Click ends the modal loop, so
  // AffichePublicite returns and the test does not hang. A null or already hidden window is left
  // alone.
  return qScopeGuard([fenetre] {
    if (fenetre && fenetre->isVisible()) fenetre->RetourJeu_Click();
  });
}

// The invitation state of a freshly loaded window.
void VerifieInvitation(Publicite& fenetre) {
  QVERIFY(fenetre.Appuyer->isVisible());
  QCOMPARE(fenetre.Appuyer->text(), QStringLiteral("CLIQUEZ SUR UN DES BOUTONS CI-DESSOUS"));
  QCOMPARE(fenetre.Descript->text(), QStringLiteral("Les sharewares de VOLUTREM"));
  QCOMPARE(fenetre.CadreTitre->Caption(), QStringLiteral("SHAREWARE"));
  QCOMPARE(CaptionsChamps(fenetre), ChampsAuChargement);
  // Before any product is chosen, the screenshot box holds an opaque black image over its whole
  // rectangle.
  QVERIFY(Uni(fenetre.ImageSoft->Image(), fenetre.ImageSoft->Image().rect(), 0xFF000000));
  QVERIFY(fenetre.RetourJeu->isEnabled());
  // Nothing stops the header animation on a window opened through AffichePublicite, so it must be
  // running here, while the permanent animation must not be.
  QVERIFY(fenetre.AnimeTitre->isActive());
  QVERIFY(!fenetre.AnimationPermanente->isActive());
  for (int i = 1; i <= 3; ++i) QVERIFY(!fenetre.ImageBarre[i]->isVisible());
}

}  // namespace

// The private base supplies plateforme_ and fenetre_. Charge builds the platform before the
// window, and Decharge destroys the window before the platform.
class PubliciteTest : public QObject, FenetreDeTest<> {
  Q_OBJECT
 private slots:
  // The fonts are loaded once, before any window is built, so sizes and pixel comparisons depend
  // on them.
  void initTestCase() { ChargePolices(); }

  void init() {
    Charge();
    // Stopping the header timer before showing keeps the header from changing between grabs.
    fenetre_->AnimeTitre->stop();  // the header is not under test here
    fenetre_->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre_.get()));
    // The journal is cleared after exposure, so each test sees only the platform calls its own
    // clicks cause.
    plateforme_->journal.clear();
  }
  void cleanup() { Decharge(); }

  void definitionDeLaFenetre() {
    QCOMPARE(fenetre_->windowTitle(), QStringLiteral("CATALOGUE DES SHAREWARES VOLUTREM"));
    QCOMPARE(fenetre_->size(), QSize(557, 443));
    // The title bar offers no close button; with seulQuitteFerme this leaves Quitte as the only
    // way out.
    QVERIFY(!(fenetre_->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(fenetre_->RetourJeu->text(), QStringLiteral("Quitte"));
    QCOMPARE(fenetre_->BoutonInternet->text(), QStringLiteral("Site Web Volutrem"));
    QCOMPARE(fenetre_->Panel3D1->Caption(), QStringLiteral("Description"));
    QCOMPARE(fenetre_->Descript->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    QCOMPARE(fenetre_->Appuyer->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // The invitation lies in the screenshot box, the fields in the frame, the text in the panel.
    QCOMPARE(fenetre_->Appuyer->parentWidget(), fenetre_->ImageSoft);
    // Champ[7] stands for the detail fields, which are placed inside CadreTitre;
    // boutonsVoisinsLePlusHautIndexDessus relies on this when it probes CadreTitre.
    QCOMPARE(fenetre_->Champ[7]->parentWidget(), fenetre_->CadreTitre);
    QCOMPARE(fenetre_->Descript->parentWidget(), fenetre_->Panel3D1);
    // The five TEXTE labels only hold the descriptions and none is shown; Descript displays a copy
    // of one.
    for (int k = 1; k <= 5; ++k) QVERIFY(!fenetre_->TEXTE[k]->isVisible());
  }

  // The window's text, the buttons' captions and the detail fields take the system's colours;
  // the fields keep their grey background.
  void couleursDuSysteme() {
    const QPalette avant = QApplication::palette();
    // The application palette is global, so the guard restores it at scope exit even when a
    // QCOMPARE fails, and later tests do not inherit the altered colours.
    const auto retour = qScopeGuard([&avant] { QApplication::setPalette(avant); });
    QPalette systeme = avant;
    systeme.setColor(QPalette::WindowText, QColor(90, 0, 120));
    systeme.setColor(QPalette::ButtonText, QColor(0, 90, 60));
    QApplication::setPalette(systeme);
    // This window is built after setPalette so that it takes the modified palette; fenetre_ from
    // init predates the change and is not used here.
    Publicite fenetre;
    QCOMPARE(fenetre.palette().color(QPalette::WindowText), QColor(90, 0, 120));
    QCOMPARE(fenetre.RetourJeu->palette().color(QPalette::ButtonText), QColor(0, 90, 60));
    for (QLabel* champ : fenetre.Champ) {
      QCOMPARE(champ->palette().color(QPalette::WindowText), QColor(90, 0, 120));
      // The fields follow the system's text colour but keep the grey background.
      QCOMPARE(champ->palette().color(QPalette::Window), QColor(Gris));
    }
    // Descript keeps its own dark red whatever the system's text colour is.
    QCOMPARE(fenetre.Descript->palette().color(QPalette::WindowText), QColor(128, 0, 0));
  }

  // Every text of the window reads on what it is drawn on, whatever the desktop's colour scheme;
  // under a light scheme the texts keep the system's colours, as they always had.
  void textesLisibles_data() { LignesSchemas(); }
  void textesLisibles() {
    QFETCH(bool, sombre);
    // The scheme object is kept until the end of the test; its Clair() palette supplies the
    // reference colours compared below under the light scheme.
    const SchemaDeCouleurs schema(sombre);
    Publicite fenetre;
    fenetre.AnimeTitre->stop();
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));

    // Each control with the role its text takes from the system; NoRole: a colour of its own.
    std::vector<std::tuple<QString, QWidget*, QPalette::ColorRole>> textes{
        {"BoutonInternet", fenetre.BoutonInternet, QPalette::ButtonText},
        {"RetourJeu", fenetre.RetourJeu, QPalette::ButtonText},
        {"CadreTitre", fenetre.CadreTitre, QPalette::WindowText},
        {"Panel3D1", fenetre.Panel3D1, QPalette::WindowText},
        {"Descript", fenetre.Descript, QPalette::NoRole},
        {"Appuyer", fenetre.Appuyer, QPalette::NoRole},
    };
    // ButtonSoft and TEXTE are indexed from 1 to 5, while Champ runs from 0 to 7.
    for (int k = 1; k <= 5; ++k)
      textes.emplace_back(QStringLiteral("ButtonSoft(%1)").arg(k), fenetre.ButtonSoft[k], QPalette::ButtonText);
    for (int i = 0; i < 8; ++i)
      textes.emplace_back(QStringLiteral("Champ(%1)").arg(i), fenetre.Champ[i], QPalette::WindowText);

    QStringList illisibles, changes;
    for (const auto& [nom, controle, role] : textes) {
      const double contraste = ContrasteDuTexte(*controle);
      // A ratio below 4.5 counts as unreadable; the control is listed with its ratio to two
      // decimals, for example "Champ(3): 3.20".
      if (contraste < 4.5) illisibles << QStringLiteral("%1: %2").arg(nom).arg(contraste, 0, 'f', 2);
      // Only under the light scheme, and only for controls that take a system role, must the
      // colour equal the scheme's. NoRole controls carry colours of their own and are skipped.
      if (!sombre && role != QPalette::NoRole && controle->palette().color(role) != schema.Clair().color(role))
        changes << nom;
    }
    // Joining the lists and comparing them with an empty string prints every offending control in
    // one failure, instead of stopping at the first.
    QCOMPARE(illisibles.join(QStringLiteral(", ")), QString());
    QCOMPARE(changes.join(QStringLiteral(", ")), QString());
  }

  void boutonsVoisinsLePlusHautIndexDessus() {
    // Neighbouring product buttons share one pixel column; the higher index takes it.
    for (int k = 1; k <= 4; ++k) {
      const QRect gauche = fenetre_->ButtonSoft[k]->geometry();
      QCOMPARE(fenetre_->ButtonSoft[k + 1]->x(), gauche.right());
      // For k = 1, ButtonSoft[2] starts on ButtonSoft[1]'s rightmost column, and childAt at that
      // column returns button 2, so the later button is on top.
      QCOMPARE(fenetre_->childAt(gauche.right(), gauche.center().y()), fenetre_->ButtonSoft[k + 1]);
    }
    // The same for the detail fields: the next row's field lies over the shared border.
    const QRect champ0 = fenetre_->Champ[0]->geometry();
    QCOMPARE(fenetre_->Champ[2]->y(), champ0.bottom());
    // Positions are in CadreTitre's coordinates because the fields are its children. The +3 moves
    // the probe off the corner, so only the shared bottom row or right column decides which field
    // lies above.
    QCOMPARE(fenetre_->CadreTitre->childAt(champ0.left() + 3, champ0.bottom()), fenetre_->Champ[2]);
    QCOMPARE(fenetre_->CadreTitre->childAt(champ0.right(), champ0.top() + 3), fenetre_->Champ[1]);
  }

  void boutonProduit_data() {
    QTest::addColumn<int>("k");
    for (int k = 1; k <= 5; ++k) QTest::addRow("title %d", k) << k;
  }
  void boutonProduit() {
    QFETCH(int, k);
    // Catalogue() is zero-based while the buttons count from 1, so title k sits at index k - 1.
    const TitreCatalogue& titre = Catalogue().at(static_cast<size_t>(k - 1));
    QTest::mouseClick(fenetre_->ButtonSoft[k], Qt::LeftButton);

    // One click plays one sound and sends nothing else through the platform.
    QCOMPARE(plateforme_->journal, QStringList{"Son(Key4.wav)"});
    QVERIFY(!fenetre_->Appuyer->isVisible());
    QCOMPARE(fenetre_->Descript->text(), fenetre_->TEXTE[k]->text());
    QCOMPARE(fenetre_->Descript->text(), titre.description);
    QCOMPARE(fenetre_->Descript->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    // fiche[8] holds the title's name, and FicheSoft[k][0..7] the texts of the eight fields.
    QCOMPARE(fenetre_->CadreTitre->Caption(), titre.fiche[8]);
    for (int i = 0; i <= 7; ++i) QCOMPARE(fenetre_->Champ[i]->text(), fenetre_->FicheSoft[k][i]);

    // Labelled fields repeat their word; type, licence and Windows versions stand bare.
    const QStringList champs = CaptionsChamps(*fenetre_);
    // This is the expected start of each filled caption by index; an empty prefix marks type,
    // licence and OS, whose values stand without a label.
    const QStringList prefixes{" version: ", "", "", " langue: ", " mode: ", " multimedia: ", " taille: ", ""};
    for (int i = 0; i <= 7; ++i) {
      // Exactly one leading space, then text: " version: 2" passes, "  x" and " " fail.
      QVERIFY2(champs[i].startsWith(' ') && champs[i].size() > 1 && champs[i][1] != ' ', qPrintable(champs[i]));
      QVERIFY2(champs[i].startsWith(prefixes[i]), qPrintable(champs[i]));
      // Being longer than its prefix means a value follows the label.
      QVERIFY2(champs[i].size() > prefixes[i].size(), qPrintable(champs[i]));
    }
    for (int i : {1, 2, 7}) QVERIFY2(!champs[i].contains(':'), qPrintable(champs[i]));
    const QString nom = fenetre_->CadreTitre->Caption();
    QVERIFY(!nom.startsWith(' ') && !nom.isEmpty());
    QCOMPARE(nom, nom.toUpper());

    // The screenshot at its natural size from the top-left corner, clipped by the box.
    const QImage& ecran = fenetre_->ImaStock[k];
    // Each screenshot is 300 by 220, larger than the box both ways, so the box shows only its
    // top-left part.
    QCOMPARE(ecran.size(), QSize(300, 220));
    const QImage& boite = fenetre_->ImageSoft->Image();
    QVERIFY(boite.width() < 300 && boite.height() < 220);
    QVERIFY(MemesPixels(ecran, 0, 0, boite));
    // And it is what the window shows, inside the box's border.
    const QImage vue = fenetre_->grab().toImage();
    // The grab uses window coordinates: the box's position plus the offset of its inner area, past
    // the border.
    const QPoint coin = fenetre_->ImageSoft->geometry().topLeft() + fenetre_->ImageSoft->OrigineInterieure();
    // Only the visible part is compared, cropped to the size of the box's image.
    QVERIFY(MemesPixels(vue, coin.x(), coin.y(), ecran.copy(0, 0, boite.width(), boite.height())));
  }

  void contenuDuCatalogue() {
    QStringList noms;
    for (const TitreCatalogue& titre : Catalogue()) {
      // Each description must be 300 to 400 characters and each short name 8 to 16; a failure
      // prints the offending length or name.
      QVERIFY2(titre.description.size() >= 300 && titre.description.size() <= 400,
               qPrintable(QString::number(titre.description.size())));
      QVERIFY2(titre.nomCourt.size() >= 8 && titre.nomCourt.size() <= 16, qPrintable(titre.nomCourt));
      noms << titre.fiche[8];
    }
    // Five names must remain after removing duplicates, so no two titles share a name.
    noms.removeDuplicates();
    QCOMPARE(noms.size(), 5);
    for (int k = 1; k <= 5; ++k) {
      QCOMPARE(fenetre_->ButtonSoft[k]->text(), Catalogue().at(static_cast<size_t>(k - 1)).nomCourt);
      QVERIFY(!fenetre_->ImaStock[k].isNull());
    }
  }

  void memeBoutonDeuxFois() {
    QTest::mouseClick(fenetre_->ButtonSoft[4], Qt::LeftButton);
    const QStringList premiereFois = CaptionsChamps(*fenetre_);
    // copy() keeps a snapshot taken after the first click, to be compared with the image after the
    // second.
    const QImage premiereImage = fenetre_->ImageSoft->Image().copy();
    QTest::mouseClick(fenetre_->ButtonSoft[4], Qt::LeftButton);
    // A second click on the same button plays the sound again but leaves the fields, image and
    // description exactly as the first left them.
    QCOMPARE(plateforme_->journal, (QStringList{"Son(Key4.wav)", "Son(Key4.wav)"}));
    QCOMPARE(CaptionsChamps(*fenetre_), premiereFois);
    QCOMPARE(fenetre_->ImageSoft->Image(), premiereImage);
    QCOMPARE(fenetre_->Descript->text(), fenetre_->TEXTE[4]->text());
  }

  void unTitreRemplaceLAutre() {
    QTest::mouseClick(fenetre_->ButtonSoft[1], Qt::LeftButton);
    QTest::mouseClick(fenetre_->ButtonSoft[5], Qt::LeftButton);
    QCOMPARE(fenetre_->Descript->text(), fenetre_->TEXTE[5]->text());
    QCOMPARE(fenetre_->CadreTitre->Caption(), fenetre_->FicheSoft[5][8]);
    // Every trace of title 1 is replaced by title 5: description, name and screenshot.
    QVERIFY(MemesPixels(fenetre_->ImaStock[5], 0, 0, fenetre_->ImageSoft->Image()));
    QVERIFY(!fenetre_->Appuyer->isVisible());
  }

  void invitationOuvreLaPageDeRedirection() {
    QTest::mouseClick(fenetre_->Appuyer, Qt::LeftButton);
    // Clicking the invitation label plays the sound first, then asks the platform to open
    // AdresseRedirection.
    QCOMPARE(plateforme_->journal,
             (QStringList{"Son(Key4.wav)", QStringLiteral("ShellExecute(%1)").arg(AdresseRedirection)}));
    QVERIFY(AdresseRedirection.endsWith(QStringLiteral("/redir001.htm")));
  }

  void boutonInternet_data() {
    QTest::addColumn<QString>("adresse");
    QTest::newRow("readme address") << QStringLiteral("http://www.volutrem.example/");
    QTest::newRow("empty address") << QString();
  }
  void boutonInternet() {
    QFETCH(QString, adresse);
    // INIT::AdresseWeb is global. The button opens exactly what it holds, even an empty string,
    // after the sound; the value is cleared afterwards.
    INIT::AdresseWeb = adresse;
    QTest::mouseClick(fenetre_->BoutonInternet, Qt::LeftButton);
    QCOMPARE(plateforme_->journal, (QStringList{"Son(Key4.wav)", QStringLiteral("ShellExecute(%1)").arg(adresse)}));
    INIT::AdresseWeb.clear();
  }

  void seulQuitteFerme() {
    // The window refuses a close request and ignores Escape; only the Quitte button hides it.
    QVERIFY(!fenetre_->close());
    QTest::keyClick(fenetre_.get(), Qt::Key_Escape);
    QVERIFY(fenetre_->isVisible());
    QTest::mouseClick(fenetre_->RetourJeu, Qt::LeftButton);
    QVERIFY(!fenetre_->isVisible());
    // Leaving through Quitte stops both animation timers and calls nothing on the platform.
    QVERIFY(!fenetre_->AnimeTitre->isActive() && !fenetre_->AnimationPermanente->isActive());
    QVERIFY(plateforme_->journal.isEmpty());  // no sound, no question
  }

  void invitationAChaqueOuverture() {
    // The fixture's window is dropped, so the only Publicite is the one AffichePublicite creates.
    fenetre_.reset();
    // Opened from one window while another is the active one: the catalogue belongs to the first.
    QWidget appelante, autre;
    appelante.show();
    autre.show();
    // Another window is active when the catalogue opens; the second round checks that the
    // catalogue's transient parent is still the caller, not this active window.
    autre.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&autre));
    QPointer<Publicite> premiere;
    bool vue = false;
    // AffichePublicite runs a modal loop and returns only once the window closes. This zero-delay
    // timer fires inside that loop, where the test inspects and closes the window. Because
    // premiere is a QPointer, it becomes null when the window is deleted.
    QTimer::singleShot(0, this, [&] {
      premiere = qobject_cast<Publicite*>(QApplication::activeModalWidget());
      const auto fermeture = FermeEnSortant(premiere);
      QVERIFY(premiere);
      VerifieInvitation(*premiere);
      QTest::mouseClick(premiere->ButtonSoft[2], Qt::LeftButton);
      QVERIFY(!premiere->Appuyer->isVisible());
      QTest::mouseClick(premiere->RetourJeu, Qt::LeftButton);
      vue = true;
    });
    AffichePublicite(appelante);
    QVERIFY(vue);
    // The window was destroyed on closing.
    QVERIFY(premiere.isNull());  // unloaded

    // A second opening must show the invitation again, not the state that title 2 left in the
    // first window.
    vue = false;
    QTimer::singleShot(0, this, [&] {
      auto* seconde = qobject_cast<Publicite*>(QApplication::activeModalWidget());
      const auto fermeture = FermeEnSortant(seconde);
      QVERIFY(seconde);
      // The window is application-modal and has no Qt parent, yet its native window is transient
      // for the caller.
      QCOMPARE(seconde->windowModality(), Qt::ApplicationModal);
      QVERIFY(!seconde->parentWidget());
      QCOMPARE(seconde->windowHandle()->transientParent(), appelante.windowHandle());
      VerifieInvitation(*seconde);
      for (int k = 1; k <= 5; ++k)
        QCOMPARE(seconde->FicheSoft[k], Catalogue().at(static_cast<size_t>(k - 1)).fiche);
      QTest::mouseClick(seconde->RetourJeu, Qt::LeftButton);
      vue = true;
    });
    AffichePublicite(appelante);
    QVERIFY(vue);
  }

};

QTEST_MAIN(PubliciteTest)
#include "publicite_test.moc"
