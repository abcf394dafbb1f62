#pragma once
// Watches the frame that the X11 window manager draws around a window once it is shown, for the
// window managers that cannot tell it beforehand: KWin does not answer the frame request at all,
// and mutter answers "no frame" for a window whose Motif hints name no decorations, then draws a
// full title bar around it anyway.

#include <QMargins>
#include <functional>

class QWidget;

namespace tambri {

// Called before the window shows. The first frame that the window manager sets on the window
// from now on, within a few seconds, ends the watch; corrige is called with it if it differs from
// suppose (the frame the window was placed by). Does nothing off the X11 platform, where no window
// manager tells frames.
void SuitCadreReel(QWidget& fenetre, QMargins suppose, std::function<void(QMargins)> corrige);

}  // namespace tambri
