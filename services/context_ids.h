#pragma once
// The program's only door to its help file "TAMBRI.HLP" and the help viewer.

#include <QString>
#include <QtGlobal>

namespace tambri::ContextIDs {

inline qint32 HandleAide = 0;  // owner window of every help command
inline QString FichierAide;    // the help file setting, from the program's folder

void InitAide(qint32 HandleFenetre);
void AideSommaire();
void AideContexte(qint32 Contexte);
void FermeAide();

}  // namespace tambri::ContextIDs
