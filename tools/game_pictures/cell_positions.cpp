/*
 * Turns the game window's twip cell rectangles into pixel corners, widths and cross boxes for the
 * background picture.
 */
#include "cell_positions.h"

#include "jeu_layout.h"
#include "twips.h"

namespace tambri::images {

// The cells lie where the game window places them.
QPoint CaseTwips(int k) { return layout::RectangleCase(static_cast<int16_t>(k)).topLeft(); }

QPoint CasePixels(int k) {
  const QPoint t = CaseTwips(k);
  return {TwipsVersPixels(t.x()), TwipsVersPixels(t.y())};
}

// Row-major, numbered from 1: row 1, column 0 gives 1*18 + 0 + 1 = 19.
QPoint CasePixels(int r, int c) { return CasePixels(r * NbColonnes + c + 1); }

int LargeurCasePixels(int k) { return TwipsVersPixels(layout::RectangleCase(static_cast<int16_t>(k)).width()); }

QRect BoiteCroix(int k) { return QRect(CasePixels(k) + QPoint(3, 2), QSize(9, 9)); }

}  // namespace tambri::images
