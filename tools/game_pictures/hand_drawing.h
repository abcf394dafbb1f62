#pragma once
// Strokes that look drawn by hand: smooth, repeatable wobble (no random state, so every run of the
// generator draws the same pictures).

#include <QPainterPath>
#include <QPointF>
#include <QVector>

namespace tambri::images {

// Smooth noise in [-1, 1] along t; the seed picks one of many unrelated curves.
double Bruit(double t, double graine);

// A polyline through the given points whose every point is pushed sideways by up to `amplitude`
// pixels, with a wobble that changes slowly along the stroke.
QPainterPath TraitTremble(const QVector<QPointF>& sommets, double amplitude, double graine);

// Moves every point of a path by a smooth displacement of up to `amplitude` pixels, so that a
// font's outline loses its printed regularity.
QPainterPath Deforme(const QPainterPath& chemin, double amplitude, double graine);

}  // namespace tambri::images
