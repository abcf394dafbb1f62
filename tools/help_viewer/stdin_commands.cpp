/*
 * Turns the descriptor's bytes into lines. Each wake-up reads once, appends to reste_, and emits
 * one line per newline found.
 */
#include "stdin_commands.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tambri::aide {

LecteurCommandes::LecteurCommandes(int descripteur, QObject* parent)
    : QObject(parent), descripteur_(descripteur) {
  if (fcntl(descripteur_, F_GETFD) == -1) return;  // started with no input at all
  veilleur_ = new QSocketNotifier(descripteur_, QSocketNotifier::Read, this);
  connect(veilleur_, &QSocketNotifier::activated, this, &LecteurCommandes::Lit);
}

void LecteurCommandes::Lit() {
  char tampon[4096];
  ssize_t lus;
  do {
    lus = ::read(descripteur_, tampon, sizeof tampon);
  } while (lus < 0 && errno == EINTR);
  // Zero is end of file and negative is an error. The notifier is disabled so it stops firing, and
  // an unended last line is still emitted before finEntree.
  if (lus <= 0) {
    veilleur_->setEnabled(false);
    if (!reste_.isEmpty()) emit ligneRecue(QString::fromUtf8(reste_));
    reste_.clear();
    emit finEntree();
    return;
  }
  reste_.append(tampon, lus);
  qsizetype fin;
  while ((fin = reste_.indexOf('\n')) >= 0) {
    const QByteArray ligne = reste_.left(fin);
    reste_.remove(0, fin + 1);
    emit ligneRecue(QString::fromUtf8(ligne));
  }
}

}  // namespace tambri::aide
