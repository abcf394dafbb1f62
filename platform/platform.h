#pragma once
// What the program asks of its desktop: pauses, yields, the standard message box, the beep,
// opening web addresses, the help viewer, the sound device's playback, the screen in twips, the
// frames of windows, the program's folder and ending the process.
// The program reaches all of it through plateforme(); tests install a recording implementation.

#include <QMargins>
#include <QRectF>
#include <QString>
#include <QtGlobal>
#include <functional>

class QWidget;

namespace tambri {

// Style numbers and answers of the standard message box.
inline constexpr int StyleOk = 0;
inline constexpr int StyleOuiNon = 4;
inline constexpr int IconeQuestion = 32;
inline constexpr int IconeExclamation = 48;
inline constexpr int ReponseOk = 1;
inline constexpr int ReponseOui = 6;
inline constexpr int ReponseNon = 7;

// Commands of the help viewer.
inline constexpr int HELP_CONTEXT = 1;
inline constexpr int HELP_QUIT = 2;
inline constexpr int HELP_CONTENTS = 3;

class Plateforme {
 public:
  virtual ~Plateforme() = default;

  // Blocking pause of the user-interface thread: nothing is handled or repainted meanwhile.
  virtual void Sleep(int millisecondes) = 0;
  // Yields to the event loop: every pending event is handled before it returns.
  virtual void DoEvents() = 0;
  // The standard message box: style 36 asks Yes/No with the question icon, 48 shows the
  // exclamation icon with OK alone. Returns ReponseOk, ReponseOui or ReponseNon; a Yes/No box is answered by
  // its buttons only (Escape and the close request do nothing). fenetre: the window that asks, which
  // the box stays above; null before any window exists.
  virtual int MsgBox(QWidget* fenetre, const QString& texte, int style, const QString& titre) = 0;
  virtual void Beep() = 0;
  // Opens a web address in the default browser; only http and https addresses are opened,
  // anything else is ignored like an address that cannot be opened. Returns at once.
  virtual void ShellExecute(QWidget* fenetre, const QString& adresse) = 0;
  // One help command (HELP_CONTENTS, HELP_CONTEXT, HELP_QUIT) for the help file; never waits.
  virtual void WinHelp(qint32 fenetre, const QString& fichierAide, int commande, qint32 donnee) = 0;
  // Plays a WAV file (absolute path); a missing or unplayable file plays nothing, silently.
  virtual void JoueFichierSon(const QString& chemin) = 0;
  // The full primary screen, in twips: its origin on the desktop and its size.
  virtual QRectF EcranTwips() = 0;
  // The frame and title bar around a top-level window, in pixels; known before the window is
  // first shown wherever the window manager can tell it.
  virtual QMargins CadreFenetre(QWidget& fenetre) = 0;
  // Where the window manager could not tell the frame beforehand, or told one it does not draw:
  // calls corrige once, shortly after the window is shown, with the frame drawn, if it differs
  // from suppose (what CadreFenetre gave).
  virtual void SuitCadreReel(QWidget& fenetre, QMargins suppose, std::function<void(QMargins)> corrige) = 0;
  // The folder of the program's executable, without a trailing separator (but "/" for the root).
  virtual QString DossierProgramme() = 0;
  // Ends the process at once; the real implementation never returns.
  virtual void FinProcessus() = 0;
};

Plateforme& plateforme();
// Installs the implementation used by plateforme(); the caller keeps ownership.
void InstallePlateforme(Plateforme* implementation);

}  // namespace tambri
