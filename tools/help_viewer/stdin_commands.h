#pragma once
// Reads the game's commands from standard input, a line at a time, without ever blocking the
// window: the event loop wakes it when input is waiting.

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QString>

namespace tambri::aide {

class LecteurCommandes : public QObject {
  Q_OBJECT
 public:
  // Watches the file descriptor (0: standard input). Nothing is watched when it is not open.
  explicit LecteurCommandes(int descripteur = 0, QObject* parent = nullptr);

 signals:
  void ligneRecue(const QString& ligne);
  // The other end has gone: end of file, or a read error.
  void finEntree();

 private:
  void Lit();
  int descripteur_;
  QSocketNotifier* veilleur_ = nullptr;
  QByteArray reste_;  // a line not yet ended
};

}  // namespace tambri::aide
