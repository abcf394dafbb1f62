/*
 * Forme fills its whole rectangle with the fill colour, outlines it when the outline colour is
 * valid, and repaints whenever the fill changes.
 */
#include "shape_widget.h"

#include <QPainter>

namespace tambri {

Forme::Forme(QWidget* parent, const QColor& fond, const QColor& contour)
    : QWidget(parent), fond_(fond), contour_(contour) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Forme::setCouleurFond(const QColor& couleur) {
  fond_ = couleur;
  update();
}

void Forme::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), fond_);
  if (contour_.isValid()) {
    p.setPen(contour_);
    // Trimming one pixel keeps the right and bottom strokes inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

}  // namespace tambri
