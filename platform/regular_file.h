#pragma once
// Opening a file that the program only reads: by name once, then checked as opened. A check by
// name followed by a second opening would let a file swapped meanwhile for a named pipe or a
// device block the reader for good; a descriptor left open across exec would leak into the
// programs started meanwhile.

#include <QString>

class QFile;

namespace tambri {

enum class Ouverture { Ouvert, Manquant, Illisible };

struct FichierRegulier {
  Ouverture ouverture = Ouverture::Illisible;
  int descripteur = -1;  // open for reading when Ouvert, the caller's to close; -1 otherwise
};

// Opens the file for reading without ever waiting on it and keeps it only when what was opened is
// a regular file: a named pipe, a socket, a device or a folder is Illisible. A link is followed;
// nothing by that name, or a link to nothing, is Manquant. The descriptor is closed on exec and
// never becomes the process's controlling terminal.
FichierRegulier OuvreFichierRegulier(const QString& chemin);

// The same, read through `fichier`, which then owns the descriptor.
Ouverture OuvreFichierRegulier(const QString& chemin, QFile& fichier);

}  // namespace tambri
