#pragma once
// The two 3D controls of the catalogue: a raised panel with its caption in the top band, and a
// frame whose raised bevel runs through the middle of its caption. Both contain other controls.

#include <QString>
#include <QWidget>

namespace tambri {

// What both controls share: a caption, their default property.
class Controle3D : public QWidget {
  Q_OBJECT
 public:
  Controle3D(QWidget* parent, const QString& caption) : QWidget(parent), caption_(caption) {}
  void setCaption(const QString& caption) {
    caption_ = caption;
    update();
  }
  QString Caption() const { return caption_; }

 protected:
  QString caption_;
};

class Panneau3D : public Controle3D {
  Q_OBJECT
 public:
  using Controle3D::Controle3D;

 protected:
  void paintEvent(QPaintEvent*) override;
};

class Cadre3D : public Controle3D {
  Q_OBJECT
 public:
  using Controle3D::Controle3D;

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace tambri
