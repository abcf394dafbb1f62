#pragma once
// A rectangle shape as window definitions have them: an opaque fill in its back colour and a thin
// outline. It takes no mouse input.

#include <QColor>
#include <QWidget>

namespace tambri {

class Forme : public QWidget {
  Q_OBJECT
 public:
  Forme(QWidget* parent, const QColor& fond, const QColor& contour);

  void setCouleurFond(const QColor& couleur);
  QColor couleurFond() const { return fond_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor fond_;
  QColor contour_;
};

}  // namespace tambri
