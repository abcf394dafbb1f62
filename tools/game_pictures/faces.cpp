// The computer's six moods, from angry (0) to laughing (5): round yellow faces outlined in black.
// At 32 pixels the mouth and brows carry the mood, so they are drawn bold.

#include "small_pictures.h"

#include "canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace tambri::images {
namespace {

QPen Trait(double largeur) { return QPen(Qt::black, largeur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void Tete(QPainter& p) {
  QRadialGradient jaune(QPointF(12, 10), 20);
  jaune.setColorAt(0.0, QColor(255, 248, 140));
  jaune.setColorAt(1.0, QColor(246, 200, 0));
  p.setPen(Trait(1.4));
  p.setBrush(jaune);
  p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
}

void YeuxOuverts(QPainter& p, double y) {
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawEllipse(QRectF(9.3, y, 3.4, 4.6));
  p.drawEllipse(QRectF(19.3, y, 3.4, 4.6));
}

// A mouth from (gauche, y) to (droite, y) bent through the control point's height.
void Bouche(QPainter& p, double gauche, double droite, double y, double creux, double largeur) {
  QPainterPath bouche;
  bouche.moveTo(gauche, y);
  bouche.quadTo((gauche + droite) / 2, creux, droite, y);
  p.setPen(Trait(largeur));
  p.setBrush(Qt::NoBrush);
  p.drawPath(bouche);
}

void BoucheOuverteQuiRit(QPainter& p) {
  QPainterPath bouche;
  bouche.moveTo(7.5, 17.0);
  bouche.lineTo(24.5, 17.0);
  bouche.cubicTo(24.5, 24.5, 20.0, 28.0, 16.0, 28.0);
  bouche.cubicTo(12.0, 28.0, 7.5, 24.5, 7.5, 17.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 16, 16));
  p.drawPath(bouche);
  p.save();
  p.setClipPath(bouche);
  p.setBrush(Qt::white);  // the upper teeth
  p.drawRect(QRectF(7, 17, 18, 2.6));
  p.setBrush(QColor(250, 110, 110));  // the tongue
  p.drawEllipse(QRectF(11.5, 23.5, 9, 6));
  p.restore();
  p.setPen(Trait(1.4));
  p.setBrush(Qt::NoBrush);
  p.drawPath(bouche);
}

// The plain moods: eyes at a height, a mouth from left to right bent through the control height.
struct Humeur {
  double yeux, gauche, droite, coins, creux, largeur;
};
constexpr Humeur HumeursSimples[] = {
    {10.0, 10.0, 22.0, 23.5, 19.0, 2.0},  // 1 sad: the corners of the mouth slightly down
    {10.0, 10.0, 22.0, 21.5, 21.5, 2.0},  // 2 neutral: a straight mouth
    {10.0, 10.0, 22.0, 20.0, 24.5, 2.0},  // 3 faint smile
    {9.5, 7.5, 24.5, 17.5, 30.0, 2.2},    // 4 smile: a wide curve
};

}  // namespace

QImage DessineFace(int humeur) {
  Toile toile(32, 32);
  QPainter& p = toile.p();
  Tete(p);
  if (humeur == 0) {
    // Angry: brows slanting down to the nose, a deep frown.
    p.setPen(Trait(2.4));
    p.drawLine(QPointF(7.0, 8.0), QPointF(13.5, 11.5));
    p.drawLine(QPointF(25.0, 8.0), QPointF(18.5, 11.5));
    YeuxOuverts(p, 12.5);
    Bouche(p, 9.5, 22.5, 25.0, 16.0, 2.4);
  } else if (humeur <= 4) {
    const Humeur& h = HumeursSimples[humeur - 1];
    YeuxOuverts(p, h.yeux);
    Bouche(p, h.gauche, h.droite, h.coins, h.creux, h.largeur);
  } else {
    // Laughing: eyes squeezed into arcs, the mouth wide open.
    p.setPen(Trait(1.8));
    p.setBrush(Qt::NoBrush);
    for (double x : {8.5, 18.5}) {
      QPainterPath oeil;
      oeil.moveTo(x, 13.0);
      oeil.quadTo(x + 2.5, 7.5, x + 5.0, 13.0);
      p.drawPath(oeil);
    }
    BoucheOuverteQuiRit(p);
  }
  return toile.Termine();
}

}  // namespace tambri::images
