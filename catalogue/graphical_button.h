#pragma once
// A command button in the graphical style: its picture centred above its caption, the caption
// wrapped at word boundaries to the button's width.

#include <QImage>
#include <QPushButton>

namespace tambri {

class BoutonGraphique : public QPushButton {
  Q_OBJECT
 public:
  BoutonGraphique(QWidget* parent, const QString& caption, const QImage& picture);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QImage picture_;
};

}  // namespace tambri
