// The sheet of paper, its shadow on the desk, and the spiral binding along its left edge.

#include "background.h"

#include "page_layout.h"

#include <QLinearGradient>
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
    const int alpha = 190 - i * 190 / LargeurOmbre;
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
  for (int y = 12; y < PageBas - 6; y += PasDesAnneaux) {
    // The hole punched through the page.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 50, 30));
    p.drawEllipse(QRectF(TrouX - 2.5, y - 2.0, 5.5, 6.0));
    // The wire leaves the hole, loops over the page's edge and dives under it on the desk.
    QPainterPath anneau;
    anneau.moveTo(TrouX + 0.5, y + 1.5);
    anneau.cubicTo(TrouX - 1, y - 8, 79, y - 7, 76, y + 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 10, 0, 110), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(anneau.translated(1.5, 2.5));
    p.setPen(QPen(QColor(0, 110, 45), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(anneau);
    p.setPen(QPen(QColor(140, 225, 150), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(anneau.translated(-0.4, -0.9));
  }
}

}  // namespace tambri::images
