#pragma once
// Where windows go on the desktop: the primary screen's rectangle, and the frame that the window
// manager draws around a window.

#include <QMargins>
#include <QRectF>

class QWidget;

namespace tambri {

// The primary screen, in twips: its origin on the desktop (not always 0,0 when there are several
// screens) and its full size, work area and panels included.
QRectF EcranPrincipalTwips();

// The frame and title bar around a top-level window, in pixels. Asked of the window manager
// before the window is first shown (this creates the native window); with no window manager,
// or none that answers, it is what Qt knows: nothing before the first show.
QMargins CadreDeFenetre(QWidget& fenetre);

}  // namespace tambri
