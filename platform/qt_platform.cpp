#include "qt_platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QUrl>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/prctl.h>
#include <unistd.h>

#include "fixed_size_guard.h"
#include "frame_watch.h"
#include "screen_geometry.h"
#include "sound_output.h"
#include "window_owner.h"

namespace tambri {

bool AdresseOuvrable(const QString& adresse) {
  const QUrl url(adresse.trimmed(), QUrl::StrictMode);
  if (!url.isValid() || url.isRelative()) return false;
  const QString schema = url.scheme().toLower();
  return (schema == QLatin1String("http") || schema == QLatin1String("https")) && !url.host().isEmpty();
}

namespace {

// A Yes/No box is answered by one of its two buttons only: Escape and the window system's close
// request do nothing, as with the system's own Yes/No box, which has no cancel.
class SansAnnulation : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* evenement) override {
    if (evenement->type() == QEvent::Close) {
      evenement->ignore();
      return true;
    }
    return evenement->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_Escape;
  }
};

// The longest a help command may hold the game when the viewer's pipe is full.
constexpr int DelaiEcritureAide = 200;
// The longest the platform, as it goes, waits for a viewer to quit by itself.
constexpr int DelaiFinAide = 1000;

// Lets a viewer whose input is closed quit by itself for a moment, then ends it.
void TermineAide(QProcess& aide) {
  if (aide.state() == QProcess::NotRunning || aide.waitForFinished(DelaiFinAide)) return;
  aide.kill();
  aide.waitForFinished();
}

}  // namespace

// The sound output connects to the sound server on its own thread while the program starts, so
// that the first sound plays as quickly as any other and the window never waits for the server.
// Under Wayland, the guard keeps a fixed-size window from being maximised (see fixed_size_guard.h):
// under each Wayland plugin (wayland, wayland-egl, wayland-xcomposite-glx, ...), whose names Qt
// reports in lower case whatever case they were asked in.
QtPlatform::QtPlatform(QString programmeAide)
    : programmeAide_(std::move(programmeAide)), son_(std::make_unique<SortieSon>()) {
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    gardeTailleFixe_ = std::make_unique<GardeTailleFixe>();
}

// The viewer quits by itself once its standard input closes; it is given that chance, as are
// viewers told to quit that have not ended yet. Their objects go with the platform.
QtPlatform::~QtPlatform() {
  if (aideOuverte()) aide_->closeWriteChannel();
  if (aide_) TermineAide(*aide_);
  delete aide_;
  for (QProcess* partante : aidesPartantes_.findChildren<QProcess*>(QString(), Qt::FindDirectChildrenOnly))
    TermineAide(*partante);
}

void QtPlatform::Sleep(int millisecondes) {
  if (millisecondes > 0) QThread::msleep(static_cast<unsigned long>(millisecondes));
}

void QtPlatform::DoEvents() { QCoreApplication::processEvents(); }

int QtPlatform::MsgBox(QWidget* fenetre, const QString& texte, int style, const QString& titre) {
  QMessageBox boite(nullptr);  // no parent widget: the box keeps the system's font and colours
  RattacheAFenetre(boite, fenetre);
  boite.setWindowTitle(titre);
  boite.setText(texte);
  boite.setWindowModality(Qt::ApplicationModal);
  switch (style & 0x70) {
    case 16: boite.setIcon(QMessageBox::Critical); break;
    case IconeQuestion: boite.setIcon(QMessageBox::Question); break;
    case IconeExclamation: boite.setIcon(QMessageBox::Warning); break;
    case 64: boite.setIcon(QMessageBox::Information); break;
    default: break;
  }
  if ((style & 0x0F) == StyleOuiNon) {
    QPushButton* oui = boite.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
    boite.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
    boite.setDefaultButton(oui);
    SansAnnulation sansAnnulation;
    boite.installEventFilter(&sansAnnulation);
    boite.exec();
    return boite.clickedButton() == oui ? ReponseOui : ReponseNon;
  }
  QPushButton* ok = boite.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  boite.setDefaultButton(ok);
  boite.setEscapeButton(ok);
  boite.exec();
  return ReponseOk;
}

void QtPlatform::Beep() { QApplication::beep(); }

void QtPlatform::ShellExecute(QWidget*, const QString& adresse) {
  const QString nette = adresse.trimmed();
  if (AdresseOuvrable(nette)) QDesktopServices::openUrl(QUrl(nette, QUrl::StrictMode));
}

bool QtPlatform::aideOuverte() const { return aide_ && aide_->state() != QProcess::NotRunning; }

void QtPlatform::lanceAide(const QStringList& arguments) {
  delete aide_;  // a viewer that has already ended
  aide_ = new QProcess();
  const QString programme = programmeAide_.isEmpty()
                                ? QCoreApplication::applicationDirPath() + QStringLiteral("/tambri-aide")
                                : programmeAide_;
  // The viewer ends with the game however the game ends, even while it is too busy to read its
  // input. Set in the child before it runs the viewer, so that no moment is left uncovered.
  const pid_t jeu = ::getpid();
  aide_->setChildProcessModifier([jeu] {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != jeu) ::_exit(1);  // the game ended before the line above
  });
  // Only its standard input is ours; what it prints goes nowhere.
  aide_->start(programme, arguments, QIODevice::WriteOnly);
}

void QtPlatform::envoieAide(const QByteArray& ligne) {
  aide_->write(ligne + '\n');
  // Into the pipe now rather than at the next turn of the event loop, which never comes once the
  // game ends the process after "quitter". The pipe holds far more than the game ever sends, so
  // this waits only when the viewer has stopped reading altogether.
  aide_->waitForBytesWritten(DelaiEcritureAide);
}

void QtPlatform::WinHelp(qint32, const QString& fichierAide, int commande, qint32 donnee) {
  switch (commande) {
    case HELP_CONTENTS:
      if (aideOuverte()) envoieAide("contenu");
      else lanceAide({fichierAide});
      break;
    case HELP_CONTEXT:
      if (aideOuverte()) envoieAide("contexte " + QByteArray::number(donnee));
      else lanceAide({fichierAide, QStringLiteral("--contexte"), QString::number(donnee)});
      break;
    case HELP_QUIT:
      if (aideOuverte()) {
        envoieAide("quitter");
        aide_->closeWriteChannel();
        // Let it end in its own time; the object goes once it has, or with the platform.
        aide_->setParent(&aidesPartantes_);
        QObject::connect(aide_, &QProcess::finished, aide_, &QObject::deleteLater);
        aide_ = nullptr;
      }
      break;
    default:
      break;
  }
}

void QtPlatform::JoueFichierSon(const QString& chemin) {
  son_->joue(chemin);
}

QRectF QtPlatform::EcranTwips() { return EcranPrincipalTwips(); }

QMargins QtPlatform::CadreFenetre(QWidget& fenetre) { return CadreDeFenetre(fenetre); }

void QtPlatform::SuitCadreReel(QWidget& fenetre, QMargins suppose, std::function<void(QMargins)> corrige) {
  tambri::SuitCadreReel(fenetre, suppose, std::move(corrige));
}

QString QtPlatform::DossierProgramme() { return QCoreApplication::applicationDirPath(); }

void QtPlatform::FinProcessus() {
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(0);
}

}  // namespace tambri
