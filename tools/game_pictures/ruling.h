#pragma once
// The ruling of the squared paper. Inside the frame the lines follow the cells' edges (the grid was
// drawn by hand, so they bend a little where a band of cells shifts); outside it they keep a
// regular step of 16 pixels. Points are pixel centres.

#include <QPointF>
#include <QVector>

namespace tambri::images {

using Polyligne = QVector<QPointF>;

// Vertical line on the left edge of column c (0..17), or on the right edge of the grid (c = 18),
// from the top of the page to its bottom.
Polyligne LigneVerticale(int c);

// Horizontal line on the top edge of row r (0..17), or under the grid (r = 18), across the page.
Polyligne LigneHorizontale(int r);

// The regular ruling around the grid: lines above, below, left and right of it.
QVector<Polyligne> ReglureExterieure();

// The four sides of the hand-drawn frame, each one running a little past the corners.
QVector<Polyligne> CotesDuCadre();

}  // namespace tambri::images
