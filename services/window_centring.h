#pragma once
// The arithmetic of centring a window, apart from the window, so that its order can be watched.

#include <QSizeF>
#include <functional>

namespace tambri {

// Halves, unrounded, of what the screen leaves around the window (all in twips), handed as
// single-precision values first to metHaut (top edge), then to metGauche (left edge).
// Nothing is clamped: a window larger than the screen gets negative edges.
void PlaceAuCentre(QSizeF ecranTwips, QSizeF fenetreTwips, const std::function<void(float)>& metHaut,
                   const std::function<void(float)>& metGauche);

}  // namespace tambri
