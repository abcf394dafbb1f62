// The marks of the cells: an X drawn with two strokes, kept strictly inside its 9 x 9 box.

#include "small_pictures.h"

#include "canvas.h"

#include <QPainter>

namespace tambri::images {

QImage DessineCroix(const QColor& couleur) {
  Toile toile(32, 32);
  QPainter& p = toile.p();
  const QRectF boite(3, 2, 9, 9);
  p.setClipRect(boite);
  p.setPen(QPen(couleur, 2.4, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(3.0, 2.0), QPointF(12.0, 11.0));
  p.drawLine(QPointF(12.0, 2.0), QPointF(3.0, 11.0));
  return toile.Termine();
}

}  // namespace tambri::images
