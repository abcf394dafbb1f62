// The real windows as a native Wayland client of a private compositor. There Qt draws the title
// bars itself, with a maximise button even on a window of fixed size; its click asks for the
// maximised state exactly as these tests do. Each fixed-size window must come back to its own size,
// with the program still running: a window that broke the protocol would end this process.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "fonts.h"
#include "init.h"
#include "jeu.h"
#include "publicite.h"
#include "qt_platform.h"

namespace tambri {

namespace {

// The title bar's maximise button, then the compositor's answers. True when the window grew to the
// maximised size and came back to its own size and state, held there again.
bool MaximiseEtRevient(QWidget& fenetre) {
  const QSize taille = fenetre.size();
  QWindow* w = fenetre.windowHandle();
  w->setWindowStates(w->windowStates() ^ Qt::WindowMaximized);
  const bool agrandie = QTest::qWaitFor([&] { return fenetre.size() != taille; }, 3000);
  const bool revenue = QTest::qWaitFor(
      [&] {
        return fenetre.size() == taille && !(w->windowStates() & Qt::WindowMaximized) &&
               fenetre.minimumSize() == taille && fenetre.maximumSize() == taille;
      },
      3000);
  QTest::qWait(200);  // a protocol error, had there been one, would have ended the process by now
  if (!agrandie) qWarning("the compositor never gave the maximised size");
  return agrandie && revenue;
}

// The modal window that the test has just opened. Without it, nothing would close the window the
// test waits on, and the test would hang until it is killed: it ends here, saying why.
template <class Fenetre>
Fenetre& FenetreModale(const char* quoi) {
  QWidget* modale = QApplication::activeModalWidget();
  auto* fenetre = qobject_cast<Fenetre*>(modale);
  if (!fenetre)
    qFatal("no %s is the modal window (the modal window: %s)", quoi,
           modale ? modale->metaObject()->className() : "none");
  return *fenetre;
}

}  // namespace

class WaylandWindowsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QtPlatform> plateforme_;
  std::unique_ptr<Jeu> jeu_;

 private slots:
  void initTestCase() {
    // The plugin asked for, not another one that Qt fell back to.
    QCOMPARE(QGuiApplication::platformName(), qEnvironmentVariable("QT_QPA_PLATFORM"));
    ChargePolices();
    INIT::RetourLigne = QStringLiteral("\r\n");
    INIT::Version = QStringLiteral("1.2");
    INIT::AdresseWeb = QStringLiteral("http://www.example.com/");
    plateforme_ = std::make_unique<QtPlatform>();
    InstallePlateforme(plateforme_.get());
    jeu_ = std::make_unique<Jeu>();
    jeu_->Form_Load();
    jeu_->show();
    QVERIFY(QTest::qWaitForWindowExposed(jeu_.get()));
  }

  void cleanupTestCase() {
    jeu_.reset();
    InstallePlateforme(nullptr);
  }

  void laFenetreDeJeuGardeSaTaille() {
    QVERIFY(MaximiseEtRevient(*jeu_));
    // A second request is refused the same way.
    QVERIFY(MaximiseEtRevient(*jeu_));
  }

  void leCatalogueGardeSaTaille() {
    bool revenu = false;
    QWindow* proprietaire = nullptr;
    QTimer::singleShot(0, [&] {
      auto& catalogue = FenetreModale<Publicite>("catalogue");
      // Its animation pauses the event loop for seconds; the size is what is looked at here.
      catalogue.AnimeTitre->stop();
      catalogue.AnimationPermanente->stop();
      proprietaire = catalogue.windowHandle()->transientParent();
      if (QTest::qWaitForWindowExposed(&catalogue)) revenu = MaximiseEtRevient(catalogue);
      catalogue.RetourJeu_Click();
    });
    AffichePublicite(*jeu_);
    QVERIFY(revenu);
    QCOMPARE(proprietaire, jeu_->windowHandle());
  }

  void laQuestionGardeSaTaille() {
    bool revenue = false;
    QWindow* proprietaire = nullptr;
    QTimer::singleShot(0, [&] {
      auto& boite = FenetreModale<QMessageBox>("message box");
      proprietaire = boite.windowHandle()->transientParent();
      if (QTest::qWaitForWindowExposed(&boite)) revenue = MaximiseEtRevient(boite);
      for (QAbstractButton* b : boite.buttons())
        if (b->text() == QStringLiteral("Non")) b->click();
    });
    QCOMPARE(plateforme_->MsgBox(jeu_.get(), QStringLiteral("Voulez quitter TAMBRI ?"), 36, QStringLiteral("FIN")),
             ReponseNon);
    QVERIFY(revenue);
    QCOMPARE(proprietaire, jeu_->windowHandle());
  }
};

}  // namespace tambri

QTEST_MAIN(tambri::WaylandWindowsTest)
#include "wayland_windows_test.moc"
