#pragma once
// A home, XDG folders and runtime folder of the test program's own, in a temporary folder that goes
// with it, and no session bus, for the programs that it starts (the help viewer, a game): nothing
// they write reaches the user's home or settings, and nothing they ask reaches the user's desktop.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class DossierPersonnelPrive {
 public:
  DossierPersonnelPrive() {
    const QByteArray dossier = QFile::encodeName(dossier_.path());
    const QByteArray home = dossier + "/home";
    QDir().mkpath(QFile::decodeName(home));
    QDir().mkpath(QFile::decodeName(dossier + "/runtime"));
    QFile::setPermissions(QFile::decodeName(dossier + "/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_STATE_HOME", home + "/.local/state");
    qputenv("XDG_RUNTIME_DIR", dossier + "/runtime");
    // No bus there, and an address that keeps libdbus from starting one.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dossier + "/no-session-bus");
  }

 private:
  QTemporaryDir dossier_;
};
