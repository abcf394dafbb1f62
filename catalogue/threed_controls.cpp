#include "threed_controls.h"

#include <QPainter>

namespace tambri {

namespace {

const QColor Lumiere(255, 255, 255);
const QColor Ombre(128, 128, 128);

// A one-pixel raised bevel: light on the top and left edges, shadow on the bottom and right.
void BiseauSaillant(QPainter& peintre, const QRect& r) {
  peintre.setPen(Lumiere);
  peintre.drawLine(r.topLeft(), r.topRight());
  peintre.drawLine(r.topLeft(), r.bottomLeft());
  peintre.setPen(Ombre);
  peintre.drawLine(r.bottomLeft(), r.bottomRight());
  peintre.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

void Panneau3D::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  peintre.fillRect(rect(), palette().window());
  BiseauSaillant(peintre, rect());
  peintre.setPen(palette().windowText().color());
  peintre.setFont(font());
  // The caption sits in the band above the contained controls, lined up with them.
  peintre.drawText(rect().adjusted(12, 5, -12, 0), Qt::AlignLeft | Qt::AlignTop, caption_);
}

void Cadre3D::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  peintre.fillRect(rect(), palette().window());
  const QFontMetrics mesures(font());
  const int milieu = mesures.height() / 2;
  BiseauSaillant(peintre, rect().adjusted(0, milieu, 0, 0));
  if (caption_.isEmpty()) return;
  // The caption interrupts the top edge of the bevel.
  const QRect place(8, 0, mesures.horizontalAdvance(caption_) + 6, mesures.height());
  peintre.fillRect(place, palette().window());
  peintre.setPen(palette().windowText().color());
  peintre.setFont(font());
  peintre.drawText(place, Qt::AlignCenter, caption_);
}

}  // namespace tambri
