// A game reduced to its help, for the tests of the help viewer's end: it opens the help through
// the real platform, lets its event loop run for a while, then ends as the game ends, either
// through its unload (the quit command, then the process's end at once) or killed outright.
//   jeu_aide <visionneuse> <fichier d'aide> <attente en ms> quitte|tue
// Just before it ends it prints the monotonic clock, in nanoseconds, on one line, and the process
// numbers of its children (its viewer) on the next.
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <csignal>
#include <cstdio>
#include <ctime>

#include "qt_platform.h"

namespace {

QString Enfants() {
  QStringList enfants;
  const QString moi = QString::number(::getpid());
  for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    // pid (name) state ppid ...: the name may hold blanks, so read after its closing bracket.
    const QByteArray texte = stat.readAll();
    const QList<QByteArray> champs = texte.mid(texte.lastIndexOf(')') + 2).split(' ');
    if (champs.value(1) == moi.toLatin1()) enfants << pid;
  }
  return enfants.join(QLatin1Char(' '));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() != 5) {
    std::fprintf(stderr, "usage: jeu_aide <visionneuse> <fichier d'aide> <attente en ms> quitte|tue\n");
    return 2;
  }
  tambri::QtPlatform plateforme(arguments[1]);
  const QString fichier = arguments[2];
  plateforme.WinHelp(1, fichier, tambri::HELP_CONTENTS, 0);

  QElapsedTimer attente;
  attente.start();
  while (attente.elapsed() < arguments[3].toInt()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

  const bool tue = arguments[4] == QLatin1String("tue");
  if (!tue) plateforme.WinHelp(1, fichier, tambri::HELP_QUIT, 0);
  const QByteArray enfants = Enfants().toLatin1();
  timespec maintenant{};
  clock_gettime(CLOCK_MONOTONIC, &maintenant);
  std::printf("%lld\n%s\n", static_cast<long long>(maintenant.tv_sec) * 1000000000LL + maintenant.tv_nsec,
              enfants.constData());
  std::fflush(stdout);
  if (tue) std::raise(SIGKILL);
  plateforme.FinProcessus();
}
