// GoogleTest entry point for tests that need a QApplication; headless unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>

#include "private_home.h"

int main(int argc, char** argv) {
  const DossierPersonnelPrive dossierPersonnel;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The real platform connects to the sound server as it is made. The tests name one that cannot
  // exist, so that they never reach a desktop's server, and libpulse, which starts a server of its
  // own for a user other than root when none is named, starts none; the programs they start
  // inherit it.
  qputenv("PULSE_SERVER", "unix:/dev/null/aucun-serveur");
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
