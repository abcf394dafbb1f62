#include "window_owner.h"

#include <QWidget>
#include <QWindow>

namespace tambri {

void RattacheAFenetre(QWidget& fenetre, const QWidget* proprietaire) {
  if (!proprietaire) return;
  QWindow* parent = proprietaire->window()->windowHandle();
  if (!parent) return;
  fenetre.winId();  // its native window, which the hint belongs to
  fenetre.windowHandle()->setTransientParent(parent);
}

}  // namespace tambri
