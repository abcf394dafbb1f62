// Draws the pictures of the message window into a folder (assets/message), or with --verifier
// checks that the pictures in a folder are the ones it draws.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <functional>
#include <utility>

#include "palette.h"
#include "pictures.h"

using namespace tambri::images;

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  // The argument list includes the program name, so verify mode needs exactly three arguments with
  // --verifier in second place.
  const bool verifier = arguments.size() == 3 && arguments[1] == QLatin1String("--verifier");
  if (arguments.size() != 2 && !verifier) {
    // Any other shape, such as the flag after the folder, ends here with exit code 2.
    std::fprintf(stderr, "usage: %s [--verifier] folder\n", argv[0]);
    return 2;
  }
  const QDir dossier(arguments.last());
  // Only drawing mode creates the folder and its parents; mkpath also succeeds when the folder
  // already exists.
  if (!verifier && !QDir().mkpath(dossier.path())) return 1;

  const std::pair<const char*, std::function<QImage()>> images[] = {
      {"stop.png", PanneauStop},          {"question.png", PanneauQuestion},   {"exclamation.png", PanneauExclamation},
      {"information.png", PanneauInformation}, {"handshake.png", PoigneeDeMain}, {"letter.png", LettreEtEnveloppe},
      {"note_icon.png", FeuilleNote},     {"maker_logo.png", LogoVolutrem},
  };
  int fautes = 0;
  // Every picture is drawn and checked even after an earlier failure, so one run reports all
  // problems.
  for (const auto& [nom, dessine] : images) {
    const QImage image = dessine();
    const QString chemin = dossier.filePath(QLatin1String(nom));
    if (!NUtiliseQueLaPalette(image)) {
      // A fault here still lets the picture be saved or compared, so one picture can count two
      // faults.
      std::fprintf(stderr, "%s: colours outside the sixteen\n", nom);
      ++fautes;
    }
    if (verifier) {
      // The file is converted to the drawing's own format before comparing; a missing or
      // unreadable file loads as a null image and so counts as a difference.
      const QImage enregistree = QImage(chemin).convertToFormat(QImage::Format_ARGB32);
      if (enregistree != image) {
        std::fprintf(stderr, "%s: differs from a fresh drawing\n", qPrintable(chemin));
        ++fautes;
      }
    } else if (!image.save(chemin)) {
      std::fprintf(stderr, "%s: cannot write\n", qPrintable(chemin));
      ++fautes;
    }
  }
  // Any number of faults gives exit code 1.
  return fautes == 0 ? 0 : 1;
}
