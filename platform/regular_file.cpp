/*
 * Opens by name once, then checks that the opened descriptor is a regular file; the QFile overload
 * wraps that descriptor.
 */
#include "regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

namespace tambri {

FichierRegulier OuvreFichierRegulier(const QString& chemin) {
  // O_NONBLOCK keeps the open of a named pipe with no writer from waiting.
  const int descripteur = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descripteur < 0) return {errno == ENOENT ? Ouverture::Manquant : Ouverture::Illisible, -1};
  struct stat etat {};
  if (::fstat(descripteur, &etat) != 0 || !S_ISREG(etat.st_mode)) {
    ::close(descripteur);
    return {Ouverture::Illisible, -1};
  }
  return {Ouverture::Ouvert, descripteur};
}

Ouverture OuvreFichierRegulier(const QString& chemin, QFile& fichier) {
  const FichierRegulier ouvert = OuvreFichierRegulier(chemin);
  if (ouvert.ouverture != Ouverture::Ouvert) return ouvert.ouverture;
  // If QFile refuses the descriptor, it is closed here, since ownership passes only on success.
  if (!fichier.open(ouvert.descripteur, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(ouvert.descripteur);
    return Ouverture::Illisible;
  }
  return Ouverture::Ouvert;
}

}  // namespace tambri
