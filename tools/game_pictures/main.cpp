// Draws the game window's pictures and writes them as PNG files, after checking that the ruling of
// the background leaves every cell's cross inside its own square.
//
//   tambri-images-jeu <folder> [--apercu <preview.png>]   draw, check, write
//   tambri-images-jeu --verifier <folder>                 check the files already in a folder

#include "background.h"
#include "grid_check.h"
#include "picture_files.h"
#include "preview.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTextStream>

namespace {

int Signale(const QStringList& fautes) {
  QTextStream erreurs(stderr);
  for (const QString& faute : fautes) erreurs << faute << '\n';
  if (!fautes.isEmpty()) erreurs << fautes.size() << " fault(s)\n";
  return fautes.isEmpty() ? 0 : 1;
}

// The pictures are drawn with fonts of the machine, named in the set-up's package list: the
// title's chancery script (Z003, fonts-urw-base35) and the help button's "?" (DejaVu Sans,
// fonts-dejavu-core). Without them the font database would quietly draw another font.
QStringList PolicesManquantes(const QStringList& familles) {
  QStringList fautes;
  for (const QString& famille : familles)
    if (!QFontDatabase::hasFamily(famille)) fautes << QStringLiteral("font not installed: ") + famille;
  return fautes;
}

int Ecrit(const QString& dossier) {
  using namespace tambri::images;
  if (const int r = Signale(PolicesManquantes({QStringLiteral("Z003"), QStringLiteral("DejaVu Sans")})); r != 0) return r;
  if (const int r = Signale(VerifieQuadrillage(DessineFond())); r != 0) return r;
  QDir().mkpath(dossier);
  for (const FichierImage& f : FichiersImages()) {
    QImage image = f.dessine();
    if (!f.transparente) image = image.convertToFormat(QImage::Format_RGB888);
    if (!image.save(QDir(dossier).filePath(f.nom))) return Signale({QStringLiteral("cannot write ") + f.nom});
  }
  return Signale(VerifieDossier(dossier));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QStringList args = application.arguments().mid(1);
  if (args.size() == 2 && args[0] == QLatin1String("--verifier"))
    return Signale(tambri::images::VerifieDossier(args[1]));
  if (args.size() == 1) return Ecrit(args[0]);
  if (args.size() == 3 && args[1] == QLatin1String("--apercu")) {
    if (const int r = Ecrit(args[0]); r != 0) return r;
    if (const int r = Signale(PolicesManquantes({QStringLiteral("Liberation Sans")})); r != 0) return r;
    return tambri::images::ComposeApercu().save(args[2]) ? 0 : Signale({QStringLiteral("cannot write ") + args[2]});
  }
  QTextStream(stderr) << "usage: tambri-images-jeu <folder> [--apercu <preview.png>] | --verifier <folder>\n";
  return 2;
}
