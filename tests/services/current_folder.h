#pragma once
// A fresh temporary folder made the current folder for one test, the previous one restored after.

#include <QDir>
#include <QTemporaryDir>

namespace tambri::test {

class DossierCourantTemporaire {
 public:
  DossierCourantTemporaire() : precedent_(QDir::currentPath()) { QDir::setCurrent(dossier_.path()); }
  ~DossierCourantTemporaire() { QDir::setCurrent(precedent_); }
  DossierCourantTemporaire(const DossierCourantTemporaire&) = delete;
  DossierCourantTemporaire& operator=(const DossierCourantTemporaire&) = delete;

  QString chemin(const QString& nom) const { return dossier_.filePath(nom); }

 private:
  QTemporaryDir dossier_;
  QString precedent_;
};

}  // namespace tambri::test
