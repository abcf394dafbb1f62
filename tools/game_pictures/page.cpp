// The sheet of paper, its shadow on the desk, and the spiral binding along its left edge.

#include "background.h"

#include "page_layout.h"

#include <QPainterPath>

namespace tambri::images {
namespace {

constexpr int LargeurOmbre = 8;
constexpr int PasDesAnneaux = 18;
constexpr int TrouX = 97;  // centre of the punched holes

}  // namespace

void DessinePage(QPainter& p) {
  // The shadow falls right and down; it fades away from the page's edge.
  for (int i = 0; i < LargeurOmbre; ++i) {
    const int reste = LargeurOmbre - i;
    const int alpha = 235 * reste * reste / (LargeurOmbre * LargeurOmbre);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 18, 8, alpha));
    p.drawRect(QRect(PageDroite + i, 4 + i, 1, PageBas - 4));
    p.drawRect(QRect(PageGauche + 4 + i, PageBas + i, PageDroite - PageGauche - 4, 1));
  }
  p.setBrush(CouleurPapier);
  p.drawRect(QRect(PageGauche, -1, PageDroite - PageGauche, PageBas + 1));
}

void DessineSpirale(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  const QRectF bureau(0, 0, PageGauche, HauteurFond);
  for (int y = 12; y < PageBas - 6; y += PasDesAnneaux) {
    // The hole punched through the page.
    p.setClipping(false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 50, 30));
    p.drawEllipse(QRectF(TrouX - 2.5, y - 2.0, 5.5, 6.0));
    // Each ring is a flat loop of wire through its hole: over the desk the whole loop shows, over
    // the page only its upper half, the lower half running beneath the sheet.
    const QPointF centre(86.5, y + 1.0);
    QPainterPath anneau;
    anneau.addEllipse(QPointF(0, 0), 11.5, 4.6);
    QTransform pose;
    pose.translate(centre.x(), centre.y());
    pose.rotate(14);
    anneau = pose.map(anneau);
    for (const QRectF& zone : {bureau, QRectF(PageGauche, y - 12, 20, 12.5)}) {
      p.setClipRect(zone);
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(QColor(20, 10, 0, 90), 2.6));
      p.drawPath(anneau.translated(1.2, 2.2));
      p.setPen(QPen(QColor(0, 110, 45), 2.6));
      p.drawPath(anneau);
      p.setPen(QPen(QColor(150, 230, 160), 0.9));
      p.drawPath(anneau.translated(-0.3, -0.8));
    }
  }
  p.setClipping(false);
}

}  // namespace tambri::images
