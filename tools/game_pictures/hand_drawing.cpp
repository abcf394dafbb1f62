/*
 * Builds wobbly strokes from a fixed sum of three sine waves, so the same points and seed always
 * give the same path. TraitTremble walks a polyline in steps of about two pixels, pushing each
 * point along its segment's normal; Deforme shifts every element of an existing path.
 */
#include "hand_drawing.h"

#include <QLineF>
#include <cmath>

namespace tambri::images {

// The weights 0.5, 0.3 and 0.2 sum to 1, so the result stays within [-1, 1].
double Bruit(double t, double graine) {
  return 0.5 * std::sin(0.21 * t + graine) + 0.3 * std::sin(0.47 * t + 2.1 * graine + 1.0) +
         0.2 * std::sin(1.13 * t + 3.7 * graine + 2.0);
}

QPainterPath TraitTremble(const QVector<QPointF>& sommets, double amplitude, double graine) {
  QPainterPath trait;
  if (sommets.isEmpty()) return trait;
  constexpr double Pas = 2.0;  // pixels between two pushed points
  double parcouru = 0.0;
  bool premier = true;
  for (qsizetype i = 1; i < sommets.size(); ++i) {
    const QLineF segment(sommets[i - 1], sommets[i]);
    const double longueur = segment.length();
    // Skipping zero-length segments avoids dividing by zero for the normal; if every segment is
    // skipped, the path stays empty.
    if (longueur <= 0.0) continue;
    const QPointF normale(-segment.dy() / longueur, segment.dx() / longueur);
    if (premier) trait.moveTo(sommets.front() + normale * (amplitude * Bruit(0.0, graine)));
    premier = false;
    // A 5-pixel segment gives ceil(2.5) = 3 points, at 1/3, 2/3 and its end.
    const int pas = std::max(1, static_cast<int>(std::ceil(longueur / Pas)));
    for (int j = 1; j <= pas; ++j) {
      const double f = static_cast<double>(j) / pas;
      const double s = parcouru + f * longueur;
      trait.lineTo(segment.pointAt(f) + normale * (amplitude * Bruit(s, graine)));
    }
    parcouru += longueur;
  }
  return trait;
}

QPainterPath Deforme(const QPainterPath& chemin, double amplitude, double graine) {
  QPainterPath deforme = chemin;
  for (int i = 0; i < deforme.elementCount(); ++i) {
    const QPainterPath::Element e = deforme.elementAt(i);
    const double dx = amplitude * Bruit(e.y * 1.7 + 0.6 * e.x, graine);
    const double dy = amplitude * Bruit(e.x * 1.9 - 0.4 * e.y, graine + 5.0);
    deforme.setElementPositionAt(i, e.x + dx, e.y + dy);
  }
  return deforme;
}

}  // namespace tambri::images
