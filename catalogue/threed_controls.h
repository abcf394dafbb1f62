#pragma once
// The two 3D controls of the catalogue: a raised panel with its caption in the top band, and a
// frame whose raised bevel runs through the middle of its caption. Both contain other controls.

#include <QString>
#include <QWidget>

namespace tambri {

class Panneau3D : public QWidget {
  Q_OBJECT
 public:
  Panneau3D(QWidget* parent, const QString& caption);
  void setCaption(const QString& caption);
  QString Caption() const { return caption_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString caption_;
};

class Cadre3D : public QWidget {
  Q_OBJECT
 public:
  Cadre3D(QWidget* parent, const QString& caption);
  void setCaption(const QString& caption);
  QString Caption() const { return caption_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString caption_;
};

}  // namespace tambri
