// The game starts here: the display it runs on, the platform, the fonts, then the start-up
// procedure, which shows the game window. The program ends when the game window is unloaded.

#include <QApplication>
#include <memory>
#include <vector>

#include "display_choice.h"
#include "fonts.h"
#include "init.h"
#include "jeu.h"
#include "qt_platform.h"

int main(int argc, char** argv) {
  std::vector<char*> arguments = tambri::ArgumentsAvecAffichage(argc, argv);
  int nombreArguments = static_cast<int>(arguments.size()) - 1;
  QApplication application(nombreArguments, arguments.data());
  tambri::QtPlatform plateforme;
  tambri::InstallePlateforme(&plateforme);
  tambri::ChargePolices();

  tambri::INIT::Main([] {
    auto jeu = std::make_unique<tambri::Jeu>();
    jeu->Form_Load();
    jeu->show();
    QApplication::exec();
  });
  return 0;
}
