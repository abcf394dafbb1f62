/*
 * Parses the game's command lines and the program's arguments. Both read numbers through Nombre,
 * which rejects text that toInt cannot make into a qint32.
 */
#include "viewer_commands.h"

namespace tambri::aide {

namespace {

std::optional<qint32> Nombre(const QString& texte) {
  bool ok = false;
  const qint32 n = texte.toInt(&ok);
  if (!ok) return std::nullopt;
  return n;
}

}  // namespace

Commande AnalyseLigne(const QString& ligne) {
  // simplified() collapses blanks and drops a carriage return, so "contexte  7\r" gives the words
  // "contexte" and "7".
  const QStringList mots = ligne.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (mots.size() == 1 && mots[0] == QLatin1String("contenu")) return {Commande::Contenu};
  if (mots.size() == 1 && mots[0] == QLatin1String("quitter")) return {Commande::Quitter};
  if (mots.size() == 2 && mots[0] == QLatin1String("contexte")) {
    if (const auto n = Nombre(mots[1])) return {Commande::Contexte, *n};
  }
  return {Commande::Inconnue};
}

std::optional<Lancement> AnalyseArguments(const QStringList& arguments) {
  if (arguments.isEmpty()) return std::nullopt;
  Lancement lancement{arguments[0], std::nullopt};
  // The search starts after the file name. A missing or unreadable number leaves contexte empty,
  // and the viewer then opens on the contents.
  const qsizetype option = arguments.indexOf(QStringLiteral("--contexte"), 1);
  if (option >= 0 && option + 1 < arguments.size()) lancement.contexte = Nombre(arguments[option + 1]);
  return lancement;
}

}  // namespace tambri::aide
