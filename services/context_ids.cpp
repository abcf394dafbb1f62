/*
 * Builds the help file path from the program's folder once, then sends every help command with
 * that path and owner window; InitAide must run first, as the other functions read what it stores.
 */
#include "context_ids.h"

#include "platform.h"

namespace tambri::ContextIDs {

namespace {

// The folder's last character once leading and trailing spaces are dropped.
bool FiniParSeparateur(const QString& dossier) {
  // A folder of spaces only counts as having no separator.
  qsizetype fin = dossier.size();
  while (fin > 0 && dossier[fin - 1] == u' ') --fin;
  return fin > 0 && dossier[fin - 1] == u'/';
}

}  // namespace

void InitAide(qint32 HandleFenetre) {
  HandleAide = HandleFenetre;
  const QString dossier = plateforme().DossierProgramme();
  FichierAide = dossier + (FiniParSeparateur(dossier) ? QStringLiteral("TAMBRI.HLP") : QStringLiteral("/TAMBRI.HLP"));
}

void AideSommaire() { plateforme().WinHelp(HandleAide, FichierAide, HELP_CONTENTS, 0); }

void AideContexte(qint32 Contexte) { plateforme().WinHelp(HandleAide, FichierAide, HELP_CONTEXT, Contexte); }

void FermeAide() { plateforme().WinHelp(HandleAide, FichierAide, HELP_QUIT, 0); }

}  // namespace tambri::ContextIDs
