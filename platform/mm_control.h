#pragma once
// The multimedia control: set its file name, then its command "Sound", and the file plays.

#include <QObject>
#include <QString>

namespace tambri {

class MMControl : public QObject {
  Q_OBJECT
 public:
  explicit MMControl(QObject* parent = nullptr) : QObject(parent) {}

  void setWait(bool attend) { wait_ = attend; }
  void setFileName(const QString& nom) { fileName_ = nom; }
  // "Sound" plays FileName, looked up from the current folder; other commands are ignored.
  void setCommand(const QString& commande);

  bool wait() const { return wait_; }
  const QString& fileName() const { return fileName_; }
  const QString& command() const { return command_; }

 private:
  bool wait_ = false;
  QString fileName_;
  QString command_;
};

}  // namespace tambri
