#include "background.h"

#include "hand_drawing.h"
#include "page_layout.h"
#include "ruling.h"

namespace tambri::images {

QImage DessineFond() {
  QImage image(LargeurFond, HauteurFond, QImage::Format_RGB32);
  DessineBois(image);
  QPainter p(&image);
  DessinePage(p);
  DessineReglure(p);
  DessineCadre(p);
  DessineTitre(p);
  DessineSpirale(p);
  p.end();
  return image.convertToFormat(QImage::Format_RGB888);
}

void DessineReglure(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(CouleurReglure, 1.0));
  // The wobble stays well under a pixel: the lines must keep clear of the crosses.
  constexpr double Tremblement = 0.25;
  double graine = 1.0;
  for (const Polyligne& ligne : ReglureExterieure()) p.drawPath(TraitTremble(ligne, Tremblement, graine += 0.37));
  for (int i = 0; i <= 18; ++i) {
    p.drawPath(TraitTremble(LigneVerticale(i), Tremblement, graine += 0.37));
    p.drawPath(TraitTremble(LigneHorizontale(i), Tremblement, graine += 0.37));
  }
}

void DessineCadre(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setBrush(Qt::NoBrush);
  double graine = 11.0;
  for (const Polyligne& cote : CotesDuCadre()) {
    // A heavy stroke and a lighter one beside it, as a felt pen drawn twice along a ruler.
    p.setPen(QPen(QColor(10, 10, 10), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(TraitTremble(cote, 0.45, graine += 1.3));
    p.setPen(QPen(QColor(40, 40, 40, 160), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(TraitTremble(cote, 0.55, graine += 1.3));
  }
}

}  // namespace tambri::images
