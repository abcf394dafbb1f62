// The fixed-size guard on its own, offscreen, where the test plays the compositor: one that gives
// the window back its normal state at another size than its own, where the guard must not leave
// the window's size free for ever, and one that keeps it maximised, where the guard must never fix
// its size.

#include <QElapsedTimer>
#include <QResizeEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include "fixed_size_guard.h"

namespace tambri {

namespace {

// Turns the window's return to its own size after a maximise request into a return to another
// size, once, as a compositor restoring a size of its own, or a user dragging a border, would.
class RetourAUneAutreTaille : public QObject {
 public:
  RetourAUneAutreTaille(QWidget& fenetre, QSize autre) : fenetre_(fenetre), autre_(autre) {}

 protected:
  bool eventFilter(QObject*, QEvent* evenement) override {
    if (fait_ || evenement->type() != QEvent::Resize) return false;
    const bool tailleLibre = fenetre_.minimumSize() != fenetre_.maximumSize();
    const bool normale = !(fenetre_.windowHandle()->windowStates() & Qt::WindowMaximized);
    if (!tailleLibre || !normale || static_cast<QResizeEvent*>(evenement)->size() == autre_) return false;
    fait_ = true;
    fenetre_.resize(autre_);
    return true;
  }

 private:
  QWidget& fenetre_;
  const QSize autre_;
  bool fait_ = false;
};

// Answers every request for the normal state by maximising the window again at once, as a
// compositor that keeps every window maximised does.
class ToujoursAgrandie : public QObject {
 public:
  explicit ToujoursAgrandie(QWindow& fenetre) {
    connect(&fenetre, &QWindow::windowStateChanged, this, [&fenetre](Qt::WindowState etat) {
      if (!(etat & Qt::WindowMaximized)) fenetre.setWindowStates(Qt::WindowMaximized);
    });
  }
};

}  // namespace

class FixedSizeGuardTest : public QObject {
  Q_OBJECT

 private slots:
  void revenueAUneAutreTailleElleEstFixeeQuandMeme() {
    GardeTailleFixe garde;
    QWidget fenetre;
    const QSize taille(300, 200);
    const QSize autre(420, 260);
    fenetre.setFixedSize(taille);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    // Installed after the guard's own filter, so it is asked first.
    RetourAUneAutreTaille compositeur(fenetre, autre);
    fenetre.installEventFilter(&compositeur);

    QWindow* w = fenetre.windowHandle();
    QElapsedTimer temps;
    temps.start();
    w->setWindowStates(Qt::WindowMaximized);
    QVERIFY(QTest::qWaitFor(
        [&] { return fenetre.size() == autre && !(w->windowStates() & Qt::WindowMaximized); }, 2000));
    QVERIFY(fenetre.minimumSize() != fenetre.maximumSize());

    QVERIFY2(QTest::qWaitFor([&] { return fenetre.minimumSize() == taille && fenetre.maximumSize() == taille; }, 6000),
             "the size was never fixed again");
    QCOMPARE(fenetre.size(), taille);
    QCOMPARE(w->windowStates() & Qt::WindowMaximized, Qt::WindowStates());
    qInfo("fixed again after %lld ms", static_cast<long long>(temps.elapsed()));
  }

  void gardeeAgrandieSaTailleResteLibre() {
    GardeTailleFixe garde;
    QWidget fenetre;
    const QSize taille(300, 200);
    fenetre.setFixedSize(taille);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    QWindow* w = fenetre.windowHandle();
    ToujoursAgrandie compositeur(*w);

    w->setWindowStates(Qt::WindowMaximized);
    // Past the guard's three delays of a second each, with room to spare.
    const bool fixee = QTest::qWaitFor([&] { return fenetre.minimumSize() == fenetre.maximumSize(); }, 4500);
    QVERIFY2(!fixee, "the size was fixed while the compositor kept the window maximised");
    QVERIFY(w->windowStates() & Qt::WindowMaximized);
  }
};

}  // namespace tambri

QTEST_MAIN(tambri::FixedSizeGuardTest)
#include "fixed_size_guard_test.moc"
