#pragma once
// Finds the sections of a help file. The file is HTML; the section of context number N starts at
// the element whose id is "contexte-N", and the contents sit at the top of the file.

#include <QList>
#include <QString>
#include <QtGlobal>

namespace tambri::aide {

// The anchor name of the section of a context number: "contexte-N".
QString AncreContexte(qint32 contexte);

// The context numbers that have a section in the help text, in the order of the file.
QList<qint32> ContextesDuFichier(const QString& html);

// True when the help text has a section for this context number.
bool SectionExiste(const QString& html, qint32 contexte);

}  // namespace tambri::aide
