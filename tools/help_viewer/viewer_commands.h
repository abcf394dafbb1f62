#pragma once
// The viewer's small language: the game sends one command per line on the viewer's standard
// input ("contenu", "contexte N", "quitter"), and the first topic comes from the command line
// ("tambri-aide <fichier> [--contexte N]").

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace tambri::aide {

struct Commande {
  enum Genre { Contenu, Contexte, Quitter, Inconnue };
  Genre genre = Inconnue;
  qint32 contexte = 0;  // for Contexte only
};

// One line of standard input; blanks around the words and a carriage return are ignored.
Commande AnalyseLigne(const QString& ligne);

struct Lancement {
  QString fichier;                  // the help file to show
  std::optional<qint32> contexte;   // the topic to open on; none: the contents
};

// The program's arguments (without the program name); none when the help file is missing.
std::optional<Lancement> AnalyseArguments(const QStringList& arguments);

}  // namespace tambri::aide
