#pragma once
// The real platform on Qt: blocking pauses, the event loop, message boxes, the beep, the browser,
// the help viewer process, sound playback, the screen, window frames and the process itself.

#include <QObject>
#include <QString>
#include <memory>

#include "platform.h"

class QProcess;

namespace tambri {

class GardeTailleFixe;
class SortieSon;

// True for the addresses the shell may open: absolute http or https addresses with a host.
// Everything else (empty, file:, javascript:, relative, garbage) is left alone. Blanks around
// the address are not part of it; ShellExecute opens it without them.
bool AdresseOuvrable(const QString& adresse);

class QtPlatform : public Plateforme {
 public:
  // programmeAide: the help viewer; empty means "tambri-aide" in the program's folder.
  explicit QtPlatform(QString programmeAide = {});
  ~QtPlatform() override;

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
  [[noreturn]] void FinProcessus() override;

 private:
  bool aideOuverte() const;
  void lanceAide(const QStringList& arguments);
  void envoieAide(const QByteArray& ligne);

  QString programmeAide_;
  QProcess* aide_ = nullptr;  // the running help viewer, if any
  QObject aidesPartantes_;    // viewers told to quit, until they have ended
  std::unique_ptr<SortieSon> son_;
  std::unique_ptr<GardeTailleFixe> gardeTailleFixe_;  // under Wayland only
};

}  // namespace tambri
