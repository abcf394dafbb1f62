/*
 * Paints a box from an off-screen image of its inner area. setPicture and every resize both
 * rebuild that image through Cls; paintEvent only draws the border and copies the image.
 */
#include "picture_box.h"

#include <QPainter>

namespace tambri {

BoiteImage::BoiteImage(QWidget* parent, const QColor& fond, int bordure)
    : QWidget(parent), fond_(fond), bordure_(bordure) {
  // Qt then skips erasing the widget before paintEvent.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoiteImage::setPicture(const QImage& picture) {
  picture_ = picture;
  Cls();
}

void BoiteImage::Cls() {
  if (image_.isNull()) return;  // not placed yet: the first resize clears it
  image_.fill(fond_);
  if (picture_.isNull()) return;
  QPainter peintre(&image_);
  peintre.drawImage(0, 0, picture_);
}

void BoiteImage::resizeEvent(QResizeEvent*) {
  // A fresh inner area starts cleared.
  image_ = QImage(size().shrunkBy(QMargins(bordure_, bordure_, bordure_, bordure_)), QImage::Format_RGB32);
  Cls();
}

void BoiteImage::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  if (bordure_ > 0) {
    peintre.setPen(QPen(Qt::black, bordure_));
    peintre.setBrush(Qt::NoBrush);
    // The rectangle is inset by half the pen width, so the whole stroke stays inside the widget.
    peintre.drawRect(QRectF(rect()).adjusted(bordure_ / 2.0, bordure_ / 2.0, -bordure_ / 2.0, -bordure_ / 2.0));
  }
  peintre.drawImage(OrigineInterieure(), image_);
}

}  // namespace tambri
