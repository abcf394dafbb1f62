/*
 * Builds QApplication's argument list. Qt's platform option is inserted so that X11 is tried
 * before Wayland, unless the user already chose a platform.
 */
#include "display_choice.h"

#include <QtGlobal>
#include <cstring>

namespace tambri {

namespace {

// These are writable arrays because the list holds char*, and they have static storage, so the
// pointers outlive any returned list.
char OptionPlateforme[] = "-platform";
char X11DAbord[] = "xcb;wayland";

// Starts at 1 so the program name is never taken for an option; both the one-dash and two-dash
// spellings count.
bool PlateformeDemandee(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return true;
  return false;
}

}  // namespace

std::vector<char*> ArgumentsAvecAffichage(int argc, char** argv, const QByteArray& qtQpaPlatform,
                                          const QByteArray& display) {
  std::vector<char*> arguments(argv, argv + argc);
  // argc > 0 guarantees a program name to insert after.
  if (argc > 0 && qtQpaPlatform.isEmpty() && !display.isEmpty() && !PlateformeDemandee(argc, argv))
    arguments.insert(arguments.begin() + 1, {OptionPlateforme, X11DAbord});
  // Terminates the list with a null pointer, which is why main passes size() - 1 as the count.
  arguments.push_back(nullptr);
  return arguments;
}

std::vector<char*> ArgumentsAvecAffichage(int argc, char** argv) {
  return ArgumentsAvecAffichage(argc, argv, qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"));
}

}  // namespace tambri
