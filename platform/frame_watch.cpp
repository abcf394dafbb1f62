#include "frame_watch.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <utility>

#include "x11_properties.h"

namespace tambri {

namespace {

// Window managers set the frame as they take the window in, well within a second of its showing,
// and seconds later still on a busy machine. A window manager that sets none in that time (a
// frameless one) leaves the window where it was placed.
constexpr int DureeSuiviMs = 10000;

// Listens to the window's property changes among the X events that Qt receives; the watch is a
// child of the window, so it goes with it. The filter's own destructor removes it from the
// application.
class SuiviCadre : public QObject, public QAbstractNativeEventFilter {
 public:
  SuiviCadre(QWidget& fenetre, xcb_connection_t* connexion, QMargins suppose, std::function<void(QMargins)> corrige)
      : QObject(&fenetre),
        fenetre_(fenetre),
        connexion_(connexion),
        id_(static_cast<xcb_window_t>(fenetre.winId())),
        etendue_(AtomeX11(connexion, "_NET_FRAME_EXTENTS")),
        depart_(Repere(connexion)),
        suppose_(suppose),
        corrige_(std::move(corrige)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
    QTimer::singleShot(DureeSuiviMs, this, &QObject::deleteLater);
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* evenement = static_cast<const xcb_generic_event_t*>(message);
    if ((evenement->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
    const auto* propriete = static_cast<const xcb_property_notify_event_t*>(message);
    if (propriete->window != id_ || propriete->atom != etendue_ || propriete->state != XCB_PROPERTY_NEW_VALUE)
      return false;
    // The answer to the frame request that placed the window may still wait in Qt's queue: only
    // a frame set once the window is on its way to the screen counts.
    if (!ApresLeDepart(propriete->sequence)) return false;
    // Looked at once Qt has handled the event, not inside its reading of the X queue.
    QTimer::singleShot(0, this, [this] { compare(); });
    return false;
  }

 private:
  // The number of a request made now: every event that the server sends from here on carries at
  // least that number (its low 16 bits), every earlier one a lower number.
  static uint16_t Repere(xcb_connection_t* connexion) {
    const unsigned int numero = xcb_get_input_focus(connexion).sequence;
    xcb_discard_reply(connexion, numero);
    xcb_flush(connexion);
    return static_cast<uint16_t>(numero);
  }
  bool ApresLeDepart(uint16_t numero) const { return static_cast<uint16_t>(numero - depart_) < 0x8000; }

  // The first frame set ends the watch. The window is centred again by it only where it differs
  // from the frame that the window was placed by; past it, a change of frame is the user's doing.
  void compare() {
    if (corrige_ == nullptr) return;
    const std::optional<QMargins> reel = CadreAnnonceX11(connexion_, fenetre_);
    if (!reel) return;
    const auto corrige = std::exchange(corrige_, nullptr);
    deleteLater();
    if (*reel != suppose_) corrige(*reel);
  }

  QWidget& fenetre_;
  xcb_connection_t* connexion_;
  xcb_window_t id_;
  xcb_atom_t etendue_;
  uint16_t depart_;  // the number of the requests from which on events count
  QMargins suppose_;
  std::function<void(QMargins)> corrige_;
};

}  // namespace

void SuitCadreReel(QWidget& fenetre, QMargins suppose, std::function<void(QMargins)> corrige) {
  xcb_connection_t* c = ConnexionX11();
  if (!c || !fenetre.isWindow()) return;
  new SuiviCadre(fenetre, c, suppose, std::move(corrige));
}

}  // namespace tambri
