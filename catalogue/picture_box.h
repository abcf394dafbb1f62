#pragma once
// A picture box that keeps its drawing in an off-screen image of its inner area: clearing fills
// the image with the background colour (and the box's own picture at (0, 0), if it has one),
// copies write into it, and the box always paints itself from it.

#include <QColor>
#include <QImage>
#include <QWidget>

namespace tambri {

class BoiteImage : public QWidget {
  Q_OBJECT
 public:
  // bordure: width of the single-line black border around the inner area (0 or 1).
  BoiteImage(QWidget* parent, const QColor& fond, int bordure);

  // The box's own picture, drawn at (0, 0) of the inner area over the background.
  void setPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }

  // Fills the persistent image with the background, then the picture.
  void Cls();
  // Puts the persistent image on screen before returning.
  void Refresh() { repaint(); }
  QImage& Image() { return image_; }
  const QImage& Image() const { return image_; }

  // Where the inner area starts in the box: children are placed from here.
  QPoint OrigineInterieure() const { return QPoint(bordure_, bordure_); }

 protected:
  void resizeEvent(QResizeEvent*) override;
  void paintEvent(QPaintEvent*) override;

 private:
  QColor fond_;
  int bordure_;
  QImage picture_;
  QImage image_;
};

}  // namespace tambri
