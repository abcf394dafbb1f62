#include "help_window.h"

#include <QFile>
#include <QScrollBar>

#include "help_sections.h"
#include "regular_file.h"

namespace tambri::aide {

FenetreAide::FenetreAide(QWidget* parent) : QTextBrowser(parent) {
  setWindowTitle(QStringLiteral("Aide de TAMBRI"));
  resize(640, 560);
  // Links inside the file lead to its own sections; nothing is fetched from elsewhere.
  setOpenLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& lien) {
    if (lien.hasFragment()) scrollToAnchor(lien.fragment());
  });
}

void FenetreAide::Charge(const QString& fichier) {
  html_.clear();
  QFile f;
  // Only a regular file is read: a named pipe would block the viewer for ever.
  if (OuvreFichierRegulier(fichier, f) != Ouverture::Ouvert) {
    setPlainText(QStringLiteral("Fichier d'aide introuvable : ") + fichier);
    return;
  }
  // One byte past the bound tells a file that is too large, whatever size it claims.
  const QByteArray octets = f.read(TailleMaxFichierAide + 1);
  if (octets.size() > TailleMaxFichierAide) {
    setPlainText(QStringLiteral("Fichier d'aide trop volumineux : ") + fichier);
    return;
  }
  html_ = QString::fromUtf8(octets);
  setHtml(html_);
}

void FenetreAide::AfficheSommaire() {
  AmeneDevant();
  verticalScrollBar()->setValue(0);
}

void FenetreAide::AfficheContexte(qint32 contexte) {
  if (!SectionExiste(html_, contexte)) {
    AfficheSommaire();
    return;
  }
  AmeneDevant();
  scrollToAnchor(AncreContexte(contexte));
}

void FenetreAide::Execute(const Commande& commande) {
  if (commande.genre == Commande::Contenu) AfficheSommaire();
  if (commande.genre == Commande::Contexte) AfficheContexte(commande.contexte);
}

void FenetreAide::AmeneDevant() {
  // The section is found on the laid-out page, so the window is shown before it scrolls.
  show();
  raise();
  activateWindow();
}

}  // namespace tambri::aide
