#pragma once
// Under Wayland, Qt draws the title bars itself, with a maximise button even on a window of fixed
// size, and the compositor then holds the window to the maximised size: a window that keeps its
// own size breaks the protocol, and the broken connection ends the program. The guard refuses the
// maximising instead: it lets the window take the size it is configured with, asks at once for the
// normal state again and, once the compositor has configured it normal at its own size (or normal
// at any size a few seconds on), fixes that size again. A window that the compositor keeps
// maximised, or has not answered for yet, stays free.

#include <QObject>

namespace tambri {

class GardeTailleFixe : public QObject {
 public:
  // Watches every top-level window of the application from its first showing on; only a window
  // whose minimum and maximum sizes are equal when it is maximised is held to its size.
  explicit GardeTailleFixe(QObject* parent = nullptr);

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;
};

}  // namespace tambri
