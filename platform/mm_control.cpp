/*
 * Records each command; "Sound" plays FileName, resolved against the current folder, through the
 * platform.
 */
#include "mm_control.h"

#include <QDir>

#include "platform.h"

namespace tambri {

void MMControl::setCommand(const QString& commande) {
  command_ = commande;
  if (commande == QLatin1String("Sound"))
    plateforme().JoueFichierSon(QDir::current().absoluteFilePath(fileName_));
}

}  // namespace tambri
