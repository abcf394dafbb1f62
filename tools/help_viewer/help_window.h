#pragma once
// The help viewer's window: the whole help file in one browser, scrolled to the contents or to
// the section of a context number.

#include <QString>
#include <QTextBrowser>

#include "viewer_commands.h"

namespace tambri::aide {

// A larger help file is not read: laying it out would keep the viewer busy, deaf to the game's
// commands, for minutes and hundreds of megabytes.
inline constexpr qint64 TailleMaxFichierAide = 4 * 1024 * 1024;

class FenetreAide : public QTextBrowser {
  Q_OBJECT
 public:
  explicit FenetreAide(QWidget* parent = nullptr);

  // Loads the help file; a file that cannot be read, or is larger than TailleMaxFichierAide,
  // leaves a short message in its place.
  void Charge(const QString& fichier);
  void AfficheSommaire();
  // Opens on the section of the context number; an unknown number opens the contents.
  void AfficheContexte(qint32 contexte);
  // Carries out a command of the game ("contenu", "contexte N"); Quitter is the caller's.
  void Execute(const Commande& commande);

 private:
  void AmeneDevant();
  QString html_;  // the help text as loaded, empty when the file is missing
};

}  // namespace tambri::aide
