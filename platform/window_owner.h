#pragma once
// Dialogs and message windows belong to the window they are opened from: the desktop keeps them
// above it, minimises and restores them with it, and under Wayland never lets a click on that
// window raise it above them.

class QWidget;

namespace tambri {

// Makes the top-level window fenetre belong to the window of proprietaire (its transient parent)
// without making it a child widget, so that it keeps its own font and colours. Call it before the
// window is shown; a null proprietaire leaves it alone.
void RattacheAFenetre(QWidget& fenetre, const QWidget* proprietaire);

}  // namespace tambri
