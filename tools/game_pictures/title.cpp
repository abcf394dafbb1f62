// The game's name written with a green pen at the top of the page.

#include "background.h"

#include "hand_drawing.h"
#include "page_layout.h"

#include <QFont>
#include <QPainterPath>

namespace tambri::images {
namespace {

// A chancery script, italic.
QFont PoliceDuTitre() {
  QFont police(QStringLiteral("Z003"));
  police.setStyleHint(QFont::Serif);
  police.setItalic(true);
  police.setPixelSize(78);
  return police;
}

}  // namespace

void DessineTitre(QPainter& p) {
  const QString titre = QStringLiteral("TAMBRI");
  QPainterPath chemin;
  chemin.addText(0, 0, PoliceDuTitre(), titre);
  const QRectF boite = chemin.boundingRect();
  // Centred over the grid, its foot a little above the frame.
  const QPointF place(277 - boite.center().x(), 94 - boite.bottom());
  chemin = Deforme(chemin.translated(place), 0.9, 3.0);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(0, 95, 30), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(20, 150, 50));
  p.drawPath(chemin);
}

}  // namespace tambri::images
