#pragma once
// Where the desktop offers X11 beside Wayland (XWayland), the program runs as an X11 client: there
// it can place its windows and keep its dialogs above the game, as it expects of its desktop. A
// platform that the user chose (QT_QPA_PLATFORM, or Qt's -platform argument) is kept.

#include <QByteArray>
#include <vector>

namespace tambri {

// The arguments to build the application with: argv, with Qt's "-platform xcb;wayland" after the
// program's name when DISPLAY names an X11 display and the user chose no platform (X11 first,
// Wayland should the X11 display not answer). The pointers stay those of argv or are constants;
// the list ends with a null pointer, which the count leaves out.
std::vector<char*> ArgumentsAvecAffichage(int argc, char** argv, const QByteArray& qtQpaPlatform,
                                          const QByteArray& display);

// The same, from this process's environment.
std::vector<char*> ArgumentsAvecAffichage(int argc, char** argv);

}  // namespace tambri
