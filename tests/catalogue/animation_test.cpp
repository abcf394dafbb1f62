// The catalogue's animated header: the frames of a run, its sounds and pauses, "Quitte" during a
// run, the two timers, the error trap, clicks handled between frames and the header at rest.
#include <QElapsedTimer>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "catalogue_fixture.h"
#include "clickable_label.h"
#include "graphical_button.h"
#include "threed_controls.h"

using namespace tambri;
using namespace tambri::test;

namespace {

// The phases of a run: the box drawn, its source, the moving coordinate's range and step (the
// title moves down with dx = 5, the bars right with dy = 0), and the sound that follows.
struct Phase {
  const char* boite;
  int source;
  bool verticale;
  int de, a, pas;
  const char* son;
};
const Phase Phases[] = {
    {"ImageTitre", 0, true, -40, 40, 2, "Key4"},      {"ImageTitre", 0, true, 40, 20, -5, nullptr},
    {"ImageBarre(1)", 1, false, -210, 10, 10, "Toc"}, {"ImageBarre(2)", 2, false, -190, 10, 10, "Toc"},
    {"ImageBarre(3)", 3, false, -170, 10, 10, "Toc"},
};

// Where the source's corner lands in each frame of the phase.
std::vector<QPoint> Positions(const Phase& p) {
  std::vector<QPoint> l;
  for (int v = p.de; p.pas > 0 ? v <= p.a : v >= p.a; v += p.pas) l.push_back(p.verticale ? QPoint(5, v) : QPoint(v, 0));
  return l;
}

QString Image(const QString& boite, QPoint ou) {
  return QStringLiteral("Image(%1,%2,%3)").arg(boite).arg(ou.x()).arg(ou.y());
}

// The platform as the header animation meets it: each frame starts with a yield and ends with a
// 40 ms pause, so what a frame drew is read from the target boxes at its pause and written into
// the journal, between the sounds and the pauses. On request a yield or a sound fails, as a
// failing platform or sound player would.
class PlateformeEntete : public RecordingPlatform {
 public:
  void Observe(Publicite& fenetre) {
    for (const Phase& p : Phases) {
      const QString nom = QString::fromLatin1(p.boite);
      BoiteImage* boite = nom == QLatin1String("ImageTitre") ? fenetre.ImageTitre : fenetre.ImageBarre[p.source];
      auto c = std::find_if(cibles_.begin(), cibles_.end(), [&](const Cible& x) { return x.nom == nom; });
      if (c == cibles_.end()) c = cibles_.insert(cibles_.end(), {nom, boite, fenetre.ImageSource[p.source], 0, {}, {}});
      const std::vector<QPoint> positions = Positions(p);
      c->positions.insert(c->positions.end(), positions.begin(), positions.end());
    }
  }

  void DoEvents() override {
    if (echecAuYield > 0 && --echecAuYield == 0) throw std::runtime_error("the yield failed");
    RecordingPlatform::DoEvents();
    for (Cible& c : cibles_) c.cle = c.boite->Image().cacheKey();
  }

  void Sleep(int millisecondes) override {
    if (millisecondes == 40) NoteImage();
    RecordingPlatform::Sleep(millisecondes);
  }

  void JoueFichierSon(const QString& chemin) override {
    RecordingPlatform::JoueFichierSon(chemin);
    if (!sonEnEchec.isEmpty() && chemin.endsWith(sonEnEchec)) throw std::runtime_error("the sound failed");
  }

  int echecAuYield = 0;  // when not 0, counts the yields down: the one that reaches 0 fails
  QString sonEnEchec;    // a sound file whose playing fails
  // Called at each frame's pause with the box the frame drew and its picture then.
  std::function<void(const QString& boite, const QImage& image)> surImage;

 private:
  struct Cible {
    QString nom;
    BoiteImage* boite;
    const BoiteImage* source;
    qint64 cle;  // the picture's key at the frame's yield: it changes with every write
    std::vector<QPoint> positions;  // where a run puts the source's corner in this box
    std::vector<QImage> vues;       // the picture each position gives, made at the first frame
  };

  // The box's grey with the source's picture at the position, clipped by the box.
  static QImage Vue(const Cible& c, QPoint ou) {
    QImage vue(c.boite->Image().size(), QImage::Format_RGB32);
    vue.fill(Gris);
    QPainter peintre(&vue);
    peintre.drawImage(ou, c.source->Image());
    return vue;
  }

  void NoteImage() {
    QStringList ecrites;
    Cible* ecrite = nullptr;
    for (Cible& c : cibles_)
      if (c.boite->Image().cacheKey() != c.cle) {
        ecrites << c.nom;
        ecrite = &c;
      }
    if (ecrites.size() != 1) {
      journal << QStringLiteral("Image(%1)").arg(ecrites.isEmpty() ? QStringLiteral("aucune") : ecrites.join('+'));
      return;
    }
    if (ecrite->vues.empty())
      for (QPoint ou : ecrite->positions) ecrite->vues.push_back(Vue(*ecrite, ou));
    const QImage& image = ecrite->boite->Image();
    QString vue = QStringLiteral("Image(%1,?)").arg(ecrite->nom);
    for (std::size_t i = 0; i < ecrite->positions.size(); ++i)
      if (image == ecrite->vues[i]) vue = Image(ecrite->nom, ecrite->positions[i]);
    journal << vue;
    if (surImage) surImage(ecrite->nom, image);
  }

  std::vector<Cible> cibles_;
};

// What one whole run writes: each frame its picture and a 40 ms pause, with the four sounds.
QStringList RunAttendu() {
  QStringList attendu;
  for (const Phase& p : Phases) {
    for (QPoint ou : Positions(p)) attendu << Image(QString::fromLatin1(p.boite), ou) << QStringLiteral("Sleep(40)");
    if (p.son) attendu << QStringLiteral("Son(%1.wav)").arg(QLatin1String(p.son));
  }
  return attendu;
}

int NombreImages(const QStringList& journal) { return static_cast<int>(journal.filter(QStringLiteral("Image(")).size()); }

}  // namespace

class AnimationTest : public QObject, FenetreDeTest<PlateformeEntete> {
  Q_OBJECT
 private slots:
  void initTestCase() { ChargePolices(); }

  void init() {
    Charge();
    plateforme_->Observe(*fenetre_);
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
    QCOMPARE(NombreImages(plateforme_->journal), 109);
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
    // The target's picture at the pause of the first frame of the title and of each bar.
    std::map<QString, QImage> premieres;
    plateforme_->surImage = [&](const QString& boite, const QImage& image) {
      if (!premieres.count(boite)) premieres[boite] = image.copy();
    };
    AttendsPremierRun();

    // The title's bottom 5 rows at the top of its box, 5 pixels in; grey everywhere else.
    const QImage& titre = fenetre_->ImageSource[0]->Image();
    const QImage premierTitre = premieres.at(QStringLiteral("ImageTitre"));
    QVERIFY(MemesPixels(premierTitre, 5, 0, titre.copy(0, 40, 212, 5)));
    QVERIFY(Uni(premierTitre, QRect(0, 5, 247, 94), Gris));
    QVERIFY(Uni(premierTitre, QRect(0, 0, 5, 5), Gris));
    QVERIFY(!Uni(titre.copy(0, 40, 212, 5), QRect(0, 0, 212, 5), Gris));  // those rows hold lettering

    // Bar 1 shows its last 5 columns at the left edge, bar 2 its last 7, bar 3 nothing.
    const int visibles[] = {0, 5, 7, 0};
    for (int i = 1; i <= 3; ++i) {
      const QImage image = premieres.at(QStringLiteral("ImageBarre(%1)").arg(i));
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

  // A failure of the platform's yield, at the start of the 50th frame (in bar 1's slide).
  void echecPendantLePremierRun() {
    plateforme_->echecAuYield = 50;
    AttendsPremierRun();
    QCOMPARE(NombreImages(plateforme_->journal), 49);
    QVERIFY(fenetre_->RetourJeu->isEnabled());
    QVERIFY(fenetre_->AnimationPermanente->isActive());  // armed again by the first tick's handler
    QVERIFY(fenetre_->ImageBarre[1]->isVisible());        // as the failure left it
    QVERIFY(fenetre_->ImageBarre[2]->isHidden());
    QVERIFY(plateforme_->appels(QStringLiteral("Son(Toc")).isEmpty());
  }

  // A failure of the sound player, at the "Key4" after the title's drop: nothing more is drawn.
  void echecPendantUnRunRepete() {
    AttendsPremierRun();
    plateforme_->journal.clear();
    plateforme_->sonEnEchec = QStringLiteral("Key4.wav");
    fenetre_->AnimationPermanente_Timer();
    QCOMPARE(plateforme_->journal, RunAttendu().mid(0, 2 * 41 + 1));
    QVERIFY(!fenetre_->AnimeTitre->isActive());
    QVERIFY(!fenetre_->AnimationPermanente->isActive());
    QVERIFY(fenetre_->RetourJeu->isEnabled());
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
    QCOMPARE(NombreImages(plateforme_->journal), 109);
    QVERIFY2(duree >= 109 * 40 - 40, qPrintable(QString::number(duree)));
    QTest::qWait(300);
    QCOMPARE(NombreImages(plateforme_->journal), 109);
  }

 private:
  // The first run comes from the window's own one-shot timer, as in use.
  void AttendsPremierRun() { QTRY_VERIFY_WITH_TIMEOUT(!fenetre_->AnimeTitre->isActive(), 20000); }
};

QTEST_MAIN(AnimationTest)
#include "animation_test.moc"
