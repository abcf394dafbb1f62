#pragma once
// A label that answers a click: a left button pressed and released over it.

#include <QLabel>
#include <QMouseEvent>

namespace tambri {

class LabelCliquable : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) enfonce_ = true;
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    const bool clic = enfonce_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    enfonce_ = false;
    if (clic) emit clicked();
  }

 private:
  bool enfonce_ = false;
};

}  // namespace tambri
