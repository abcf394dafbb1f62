#pragma once
// The platform for window tests: keeps the event loop, the screen, window frames and the folders
// real, and records what would block, open something outside or leave the process. Message boxes
// are answered from a script; ending the process throws ProcessusTermine so a test can see it.

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <stdexcept>

#include "platform.h"

namespace tambri::test {

struct ProcessusTermine : std::runtime_error {
  ProcessusTermine() : std::runtime_error("the process would end here") {}
};

class RecordingPlatform : public Plateforme {
 public:
  RecordingPlatform();
  ~RecordingPlatform() override;

  void Sleep(int millisecondes) override;
  void DoEvents() override;
  int MsgBox(QWidget* fenetre, const QString& texte, int style, const QString& titre) override;
  void Beep() override;
  void ShellExecute(QWidget* fenetre, const QString& adresse) override;
  void WinHelp(qint32 fenetre, const QString& fichierAide, int commande, qint32 donnee) override;
  void JoueFichierSon(const QString& chemin) override;
  QRectF EcranTwips() override;
  QMargins CadreFenetre(QWidget& fenetre) override;
  void SuitCadreReel(QWidget& fenetre, QMargins suppose, std::function<void(QMargins)> corrige) override;
  QString DossierProgramme() override;
  void FinProcessus() override;

  // Every call, in order, e.g. "Sleep(100)", "MsgBox(48|ERREUR|texte)", "Son(Pop.wav)".
  QStringList journal;
  // Calls whose text starts with the prefix.
  QStringList appels(const QString& prefixe) const;

  // Answers for the next message boxes, first in first out; ReponseOk when the script is empty.
  std::deque<int> reponses;
  // Run at each message box before it answers (e.g. to inspect the windows on screen).
  std::function<void(const QString& texte, const QString& titre)> surMsgBox;
  // Run at each yield, before the pending events are handled; the argument counts the yields.
  std::function<void(int)> surDoEvents;
  int nbDoEvents = 0;
  // When true, Sleep really pauses (for tests that watch the screen during a pause).
  bool vraiesPauses = false;
  QString dossierProgramme;  // empty: the test executable's folder
  QString dernierSon;        // full path of the last sound asked for
  QWidget* fenetreMsgBox = nullptr;  // the window that asked the last message box
};

}  // namespace tambri::test
