// The catalogue's animated header: the frames of a run, its sounds and pauses, "Quitte" during a
// run, the two timers, the error trap, clicks handled between frames and the header at rest.
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <map>
#include <memory>

#include "catalogue_fixture.h"
#include "clickable_label.h"
#include "graphical_button.h"
#include "threed_controls.h"

using namespace tambri;
using namespace tambri::test;

namespace {

// Every copy goes into the platform's journal, so copies, pauses and sounds read in one order.
void EnregistreCopies(Publicite& fenetre, RecordingPlatform& plateforme) {
  std::map<const BoiteImage*, QString> noms{{fenetre.ImageTitre, QStringLiteral("ImageTitre")}};
  for (int i = 1; i <= 3; ++i) noms[fenetre.ImageBarre[i]] = QStringLiteral("ImageBarre(%1)").arg(i);
  fenetre.observateurCopie = [&plateforme, noms](BoiteImage& cible, int dx, int dy) {
    plateforme.journal << QStringLiteral("Copie(%1,%2,%3)").arg(noms.at(&cible)).arg(dx).arg(dy);
  };
}

// What one whole run writes: each frame a copy and a 40 ms pause, with the four sounds.
QStringList RunAttendu() {
  QStringList attendu;
  const auto image = [&](const QString& boite, int dx, int dy) {
    attendu << QStringLiteral("Copie(%1,%2,%3)").arg(boite).arg(dx).arg(dy) << QStringLiteral("Sleep(40)");
  };
  for (int dy = -40; dy <= 40; dy += 2) image(QStringLiteral("ImageTitre"), 5, dy);
  attendu << QStringLiteral("Son(Key4.wav)");
  for (int dy = 40; dy >= 20; dy -= 5) image(QStringLiteral("ImageTitre"), 5, dy);
  const int departs[] = {0, -210, -190, -170};
  for (int i = 1; i <= 3; ++i) {
    for (int dx = departs[i]; dx <= 10; dx += 10) image(QStringLiteral("ImageBarre(%1)").arg(i), dx, 0);
    attendu << QStringLiteral("Son(Toc.wav)");
  }
  return attendu;
}

int NombreCopies(const QStringList& journal) { return static_cast<int>(journal.filter(QStringLiteral("Copie(")).size()); }

}  // namespace

class AnimationTest : public QObject, FenetreDeTest {
  Q_OBJECT
 private slots:
  void initTestCase() { ChargePolices(); }

  void init() {
    Charge();
    EnregistreCopies(*fenetre_, *plateforme_);
    fenetre_->show();
  }
  void cleanup() { Decharge(); }

  void auChargement() {
    QVERIFY(fenetre_->AnimeTitre->isActive());
    QCOMPARE(fenetre_->AnimeTitre->interval(), 400);
    QVERIFY(!fenetre_->AnimationPermanente->isActive());
    QCOMPARE(fenetre_->AnimationPermanente->interval(), 15000);
    // To the millisecond: Qt's default timers may fire up to 5% early or late.
    QCOMPARE(fenetre_->AnimeTitre->timerType(), Qt::PreciseTimer);
    QCOMPARE(fenetre_->AnimationPermanente->timerType(), Qt::PreciseTimer);
    QVERIFY(fenetre_->RetourJeu->isEnabled());
    QVERIFY(Uni(fenetre_->ImageTitre->Image(), fenetre_->ImageTitre->Image().rect(), Gris));
    for (int i = 1; i <= 3; ++i) QVERIFY(fenetre_->ImageBarre[i]->isHidden());
    // The sources hold their pictures and lie below the client area.
    QCOMPARE(fenetre_->ImageSource[0]->Image().size(), QSize(212, 45));
    QCOMPARE(fenetre_->ImageSource[1]->Image().size(), QSize(215, 4));
    QCOMPARE(fenetre_->ImageSource[2]->Image().size(), QSize(197, 4));
    QCOMPARE(fenetre_->ImageSource[3]->Image().size(), QSize(170, 4));
    for (int i = 0; i <= 3; ++i) QVERIFY(fenetre_->ImageSource[i]->y() >= fenetre_->height());
  }

  void premierRun() {
    // Watch "Quitte" and the bar boxes at every yield of the run.
    int quitteActifPendant = 0;
    int yields = 0;
    plateforme_->surDoEvents = [&](int) {
      ++yields;
      if (fenetre_->RetourJeu->isEnabled()) ++quitteActifPendant;
    };
    AttendsPremierRun();

    QCOMPARE(plateforme_->journal, RunAttendu());
    QCOMPARE(NombreCopies(plateforme_->journal), 109);
    QCOMPARE(plateforme_->appels(QStringLiteral("Sleep(40)")).size(), 109);
    QCOMPARE(plateforme_->appels(QStringLiteral("Son(")),
             (QStringList{"Son(Key4.wav)", "Son(Toc.wav)", "Son(Toc.wav)", "Son(Toc.wav)"}));
    QVERIFY(yields >= 109);
    QCOMPARE(quitteActifPendant, 0);
    QVERIFY(fenetre_->RetourJeu->isEnabled());
    QVERIFY(!fenetre_->AnimeTitre->isActive());
    QVERIFY(fenetre_->AnimationPermanente->isActive());
    for (int i = 1; i <= 3; ++i) QVERIFY(fenetre_->ImageBarre[i]->isVisible());
  }

  void premieresImages() {
    // The target's picture right after the first frame of the title and of each bar.
    std::map<QString, QImage> premieres;
    fenetre_->observateurCopie = [&](BoiteImage& cible, int, int dy) {
      if (&cible == fenetre_->ImageTitre && dy == -40) premieres[QStringLiteral("titre")] = cible.Image().copy();
      for (int i = 1; i <= 3; ++i)
        if (&cible == fenetre_->ImageBarre[i] && !premieres.count(QString::number(i)))
          premieres[QString::number(i)] = cible.Image().copy();
    };
    AttendsPremierRun();

    // The title's bottom 5 rows at the top of its box, 5 pixels in; grey everywhere else.
    const QImage& titre = fenetre_->ImageSource[0]->Image();
    const QImage premierTitre = premieres.at(QStringLiteral("titre"));
    QVERIFY(MemesPixels(premierTitre, 5, 0, titre.copy(0, 40, 212, 5)));
    QVERIFY(Uni(premierTitre, QRect(0, 5, 247, 94), Gris));
    QVERIFY(Uni(premierTitre, QRect(0, 0, 5, 5), Gris));
    QVERIFY(!Uni(titre.copy(0, 40, 212, 5), QRect(0, 0, 212, 5), Gris));  // those rows hold lettering

    // Bar 1 shows its last 5 columns at the left edge, bar 2 its last 7, bar 3 nothing.
    const int visibles[] = {0, 5, 7, 0};
    for (int i = 1; i <= 3; ++i) {
      const QImage image = premieres.at(QString::number(i));
      const QImage& barre = fenetre_->ImageSource[i]->Image();
      const int n = visibles[i];
      if (n > 0) QVERIFY(MemesPixels(image, 0, 0, barre.copy(barre.width() - n, 0, n, 4)));
      QVERIFY(Uni(image, QRect(n, 0, 235 - n, 9), Gris));
      QVERIFY(Uni(image, QRect(0, 4, 235, 5), Gris));
    }
  }

  void auRepos() {
    AttendsPremierRun();
    const QImage vue = fenetre_->grab().toImage();
    // The title at (5, 20) in its box, that is columns 9 to 220 and rows 20 to 64 of the window.
    QVERIFY(MemesPixels(vue, 9, 20, fenetre_->ImageSource[0]->Image()));
    QVERIFY(Uni(vue, QRect(4, 0, 247, 20), Gris));
    QVERIFY(Uni(vue, QRect(4, 65, 247, 5), Gris));
    // The bars at their rows, each box grey in its rows 4 to 8.
    const int lignes[] = {0, 70, 80, 90};
    const int fins[] = {0, 220, 202, 175};
    for (int i = 1; i <= 3; ++i) {
      QVERIFY(MemesPixels(vue, 6, lignes[i], fenetre_->ImageSource[i]->Image()));
      QVERIFY(Uni(vue, QRect(0, lignes[i], 6, 4), Gris));
      QVERIFY(Uni(vue, QRect(fins[i] + 1, lignes[i], 230 - fins[i], 4), Gris));
      QVERIFY(Uni(vue, QRect(0, lignes[i] + 4, 231, 5), Gris));
    }
    // The bars' colours, ends included.
    const auto pixel = [&](int x, int y) { return QColor(vue.pixel(x, y)); };
    QCOMPARE(pixel(7, 70), QColor(255, 0, 0));
    QCOMPARE(pixel(7, 73), QColor(173, 0, 0));
    QCOMPARE(pixel(6, 72), QColor(198, 198, 198));
    QCOMPARE(pixel(220, 73), QColor(198, 198, 198));
    QCOMPARE(pixel(100, 81), QColor(255, 255, 0));
    QCOMPARE(pixel(100, 82), QColor(173, 173, 0));
    QCOMPARE(pixel(202, 83), QColor(198, 198, 198));
    QCOMPARE(pixel(100, 90), QColor(0, 0, 255));
    QCOMPARE(pixel(100, 93), QColor(0, 0, 181));
    QCOMPARE(pixel(175, 92), QColor(198, 198, 198));
    // The title is black lettering on the box's grey.
    int noirs = 0;
    for (int y = 20; y <= 64; ++y)
      for (int x = 9; x <= 220; ++x) {
        const QRgb p = vue.pixel(x, y) | 0xFF000000;
        QVERIFY(p == Gris || p == 0xFF000000);
        noirs += p == 0xFF000000;
      }
    QVERIFY(noirs > 500);
  }

  void runRepeteEffaceLesBarresDAbord() {
    AttendsPremierRun();
    const QImage titreAuRepos = fenetre_->ImageTitre->Image().copy();
    bool vu = false;
    plateforme_->surDoEvents = [&](int) {
      if (vu) return;
      vu = true;
      for (int i = 1; i <= 3; ++i) {
        QVERIFY(fenetre_->ImageBarre[i]->isHidden());
        QVERIFY(Uni(fenetre_->ImageBarre[i]->Image(), fenetre_->ImageBarre[i]->Image().rect(), Gris));
      }
      QCOMPARE(fenetre_->ImageTitre->Image(), titreAuRepos);
      QVERIFY(!fenetre_->RetourJeu->isEnabled());
    };
    plateforme_->journal.clear();
    fenetre_->AnimationPermanente_Timer();
    QVERIFY(vu);
    QCOMPARE(plateforme_->journal, RunAttendu());
    QVERIFY(fenetre_->AnimationPermanente->isActive());
    QVERIFY(fenetre_->RetourJeu->isEnabled());
  }

  void clicProduitPendantUnRun() {
    QStringList pendant;
    plateforme_->surDoEvents = [&](int n) {
      if (n == 30) {
        QTest::mouseClick(fenetre_->RetourJeu, Qt::LeftButton);  // disabled: nothing happens
        QTest::mouseClick(fenetre_->ButtonSoft[3], Qt::LeftButton);
        pendant = CaptionsChamps(*fenetre_);
        pendant << fenetre_->Descript->text() << fenetre_->CadreTitre->Caption();
      }
    };
    AttendsPremierRun();
    QCOMPARE(pendant.mid(0, 8), QStringList(fenetre_->FicheSoft[3].begin(), fenetre_->FicheSoft[3].begin() + 8));
    QCOMPARE(pendant[8], fenetre_->TEXTE[3]->text());
    QCOMPARE(pendant[9], fenetre_->FicheSoft[3][8]);
    QVERIFY(MemesPixels(fenetre_->ImaStock[3], 0, 0, fenetre_->ImageSoft->Image()));
    QVERIFY(fenetre_->isVisible());
    // The click's "Key4" falls between frames 29 and 30; the run then goes on to its end.
    QStringList attendu = RunAttendu();
    attendu.insert(2 * 29, QStringLiteral("Son(Key4.wav)"));
    QCOMPARE(plateforme_->journal, attendu);
  }

  void echecPendantLePremierRun() {
    fenetre_->echecAuFrame = 50;  // in bar 1's slide
    AttendsPremierRun();
    QCOMPARE(NombreCopies(plateforme_->journal), 49);
    QVERIFY(fenetre_->RetourJeu->isEnabled());
    QVERIFY(fenetre_->AnimationPermanente->isActive());  // armed again by the first tick's handler
    QVERIFY(fenetre_->ImageBarre[1]->isVisible());        // as the failure left it
    QVERIFY(fenetre_->ImageBarre[2]->isHidden());
    QVERIFY(plateforme_->appels(QStringLiteral("Son(Toc")).isEmpty());
  }

  void echecPendantUnRunRepete() {
    AttendsPremierRun();
    plateforme_->journal.clear();
    fenetre_->echecAuFrame = 10;
    fenetre_->AnimationPermanente_Timer();
    QCOMPARE(NombreCopies(plateforme_->journal), 9);
    QVERIFY(!fenetre_->AnimeTitre->isActive());
    QVERIFY(!fenetre_->AnimationPermanente->isActive());
    QVERIFY(fenetre_->RetourJeu->isEnabled());
    QVERIFY(plateforme_->appels(QStringLiteral("Son(")).isEmpty());
  }

  void topPendantUnRunIgnore() {
    AttendsPremierRun();
    plateforme_->journal.clear();
    // The other timer falls due at every yield of this run: its ticks start no run inside it.
    const int depart = plateforme_->nbDoEvents + 1;
    plateforme_->surDoEvents = [&](int n) {
      if (n == depart) fenetre_->AnimeTitre->start(0);
    };
    fenetre_->AnimationPermanente_Timer();
    QCOMPARE(plateforme_->journal, RunAttendu());
    QVERIFY(fenetre_->AnimeTitre->isActive());  // its handler never ran
    fenetre_->AnimeTitre->stop();
  }

  void premierRunEnTempsReel() {
    // With real 40 ms pauses the run outlasts many periods of the armed one-shot timer; those
    // ticks are dropped, so exactly one run happens, and it takes at least 109 x 40 ms.
    plateforme_->vraiesPauses = true;
    QElapsedTimer chrono;
    qint64 duree = 0;
    plateforme_->surDoEvents = [&](int n) {
      if (n == 1) chrono.start();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!fenetre_->AnimeTitre->isActive(), 20000);
    duree = chrono.elapsed();
    QCOMPARE(NombreCopies(plateforme_->journal), 109);
    QVERIFY2(duree >= 109 * 40 - 40, qPrintable(QString::number(duree)));
    QTest::qWait(300);
    QCOMPARE(NombreCopies(plateforme_->journal), 109);
  }

 private:
  // The first run comes from the window's own one-shot timer, as in use.
  void AttendsPremierRun() { QTRY_VERIFY_WITH_TIMEOUT(!fenetre_->AnimeTitre->isActive(), 20000); }
};

QTEST_MAIN(AnimationTest)
#include "animation_test.moc"
