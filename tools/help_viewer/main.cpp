// tambri-aide: the game's help viewer.
//   tambri-aide <fichier> [--contexte N]
// Opens the help file on its contents, or on the section of context number N; then follows the
// commands that the game writes to its standard input, one a line: "contenu", "contexte N" and
// "quitter". It also ends when its standard input closes (the game has gone) or when its window
// is closed.

#include <QApplication>
#include <cstdio>

#include "help_window.h"
#include "stdin_commands.h"
#include "viewer_commands.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const auto lancement = tambri::aide::AnalyseArguments(application.arguments().mid(1));
  if (!lancement) {
    std::fprintf(stderr, "usage: tambri-aide <fichier> [--contexte N]\n");
    return 2;
  }

  tambri::aide::FenetreAide fenetre;
  fenetre.Charge(lancement->fichier);
  if (lancement->contexte) fenetre.AfficheContexte(*lancement->contexte);
  else fenetre.AfficheSommaire();

  tambri::aide::LecteurCommandes lecteur;
  QObject::connect(&lecteur, &tambri::aide::LecteurCommandes::ligneRecue, &fenetre,
                   [&fenetre](const QString& ligne) {
                     const auto commande = tambri::aide::AnalyseLigne(ligne);
                     if (commande.genre == tambri::aide::Commande::Quitter) QApplication::quit();
                     else fenetre.Execute(commande);
                   });
  QObject::connect(&lecteur, &tambri::aide::LecteurCommandes::finEntree, &application,
                   &QApplication::quit);
  return application.exec();
}
