// Writes the catalogue window's PNG files into the folder given on the command line.

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "pictures.h"

namespace {

bool Ecrit(const QImage& image, const QDir& dossier, const QString& nom) {
  const QString chemin = dossier.filePath(nom + QStringLiteral(".png"));
  if (image.save(chemin, "PNG")) return true;
  QTextStream(stderr) << "cannot write " << chemin << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  if (argc != 3) {
    std::fputs("usage: catalogue_pictures <output folder> <font folder>\n", stderr);
    return 2;
  }
  // The screenshots' texts use the project's own sans serif, so the output does not depend on
  // the fonts of the machine that draws them.
  const QDir polices(QString::fromLocal8Bit(argv[2]));
  for (const QString& fichier : polices.entryList({QStringLiteral("LiberationSans-*.ttf")}))
    QFontDatabase::addApplicationFont(polices.filePath(fichier));
  if (!QFontDatabase::families().contains(QStringLiteral("Liberation Sans"))) {
    std::fputs("Liberation Sans not found in the font folder\n", stderr);
    return 2;
  }

  const QDir sortie(QString::fromLocal8Bit(argv[1]));
  bool ok = Ecrit(pictures::Titre(), sortie, QStringLiteral("titre"));
  for (int k = 1; k <= 3; ++k) ok &= Ecrit(pictures::Barre(k), sortie, QStringLiteral("barre%1").arg(k));
  ok &= Ecrit(pictures::FlecheRetour(), sortie, QStringLiteral("retour"));
  for (int k = 1; k <= 5; ++k) {
    ok &= Ecrit(pictures::Icone(k), sortie, QStringLiteral("icone%1").arg(k));
    ok &= Ecrit(pictures::Ecran(k), sortie, QStringLiteral("ecran%1").arg(k));
  }
  return ok ? 0 : 1;
}
