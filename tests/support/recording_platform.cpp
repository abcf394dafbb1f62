/*
 * Stands in for the platform while a test runs: the constructor installs it through
 * InstallePlateforme and the destructor removes it, so one object should live for the whole test.
 * Most calls only append text to journal; MsgBox answers from the queue reponses, and the screen
 * and frame calls go through to the real helpers. The hooks surDoEvents and surMsgBox let a test
 * act in the middle of such a call.
 */
#include "recording_platform.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include "frame_watch.h"
#include "screen_geometry.h"

namespace tambri::test {

RecordingPlatform::RecordingPlatform() { InstallePlateforme(this); }
RecordingPlatform::~RecordingPlatform() { InstallePlateforme(nullptr); }

void RecordingPlatform::Sleep(int millisecondes) {
  journal << QStringLiteral("Sleep(%1)").arg(millisecondes);
  // Every pause is logged, and only really slept when vraiesPauses is set.
  if (vraiesPauses) QThread::msleep(static_cast<unsigned long>(millisecondes));
}

void RecordingPlatform::DoEvents() {
  ++nbDoEvents;
  // The count rises before the hook, so the hook sees 1 on the first call, and it runs before Qt's
  // pending events are processed.
  if (surDoEvents) surDoEvents(nbDoEvents);
  QCoreApplication::processEvents();
}

int RecordingPlatform::MsgBox(QWidget* fenetre, const QString& texte, int style, const QString& titre) {
  fenetreMsgBox = fenetre;
  journal << QStringLiteral("MsgBox(%1|%2|%3)").arg(style).arg(titre, texte);
  if (surMsgBox) surMsgBox(texte, titre);
  // With no queued answers every box returns ReponseOk; queued answers are used first in, first
  // out.
  if (reponses.empty()) return ReponseOk;
  const int r = reponses.front();
  reponses.pop_front();
  return r;
}

void RecordingPlatform::Beep() { journal << QStringLiteral("Beep()"); }

void RecordingPlatform::ShellExecute(QWidget*, const QString& adresse) {
  journal << QStringLiteral("ShellExecute(%1)").arg(adresse);
}

void RecordingPlatform::WinHelp(qint32, const QString& fichierAide, int commande, qint32 donnee) {
  journal << QStringLiteral("WinHelp(%1|%2|%3)").arg(fichierAide).arg(commande).arg(donnee);
}

void RecordingPlatform::JoueFichierSon(const QString& chemin) {
  dernierSon = chemin;
  journal << QStringLiteral("Son(%1)").arg(QFileInfo(chemin).fileName());
}

// Screen and frame calls reach the real geometry helpers, so a derived class overrides them to try
// a given desktop.
QRectF RecordingPlatform::EcranTwips() { return EcranPrincipalTwips(); }

QMargins RecordingPlatform::CadreFenetre(QWidget& fenetre) { return CadreDeFenetre(fenetre); }

void RecordingPlatform::SuitCadreReel(QWidget& fenetre, QMargins suppose, std::function<void(QMargins)> corrige) {
  tambri::SuitCadreReel(fenetre, suppose, std::move(corrige));
}

QString RecordingPlatform::DossierProgramme() {
  // An empty dossierProgramme falls back to the test executable's own folder.
  return dossierProgramme.isEmpty() ? QCoreApplication::applicationDirPath() : dossierProgramme;
}

void RecordingPlatform::FinProcessus() {
  journal << QStringLiteral("FinProcessus()");
  // Logs first, then throws, so the caller's flow stops here and the test can catch
  // ProcessusTermine.
  throw ProcessusTermine();
}

QStringList RecordingPlatform::appels(const QString& prefixe) const {
  QStringList choisis;
  for (const QString& a : journal)
    if (a.startsWith(prefixe)) choisis << a;
  return choisis;
}

}  // namespace tambri::test
