#include "frame_watch.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <utility>

#include "x11_properties.h"

namespace tambri {

namespace {

// Window managers set the frame as they take the window in, well within a second of its showing,
// and seconds later still on a busy machine. Past that, a change of frame is the user's doing (a
// theme, a window menu) and the window stays where the user has it.
constexpr int DureeSuiviMs = 10000;

// Listens to the window's property changes among the X events that Qt receives; the watch is a
// child of the window, so it goes with it.
class SuiviCadre : public QObject, public QAbstractNativeEventFilter {
 public:
  SuiviCadre(QWidget& fenetre, xcb_connection_t* connexion, QMargins suppose, std::function<void(QMargins)> corrige)
      : QObject(&fenetre),
        fenetre_(fenetre),
        connexion_(connexion),
        id_(static_cast<xcb_window_t>(fenetre.winId())),
        etendue_(AtomeX11(connexion, "_NET_FRAME_EXTENTS")),
        suppose_(suppose),
        corrige_(std::move(corrige)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
    QTimer::singleShot(DureeSuiviMs, this, &QObject::deleteLater);
  }
  ~SuiviCadre() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* evenement = static_cast<const xcb_generic_event_t*>(message);
    if ((evenement->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
    const auto* propriete = static_cast<const xcb_property_notify_event_t*>(message);
    // Looked at once Qt has handled the event, not inside its reading of the X queue.
    if (propriete->window == id_ && propriete->atom == etendue_ && propriete->state == XCB_PROPERTY_NEW_VALUE)
      QTimer::singleShot(0, this, [this] { compare(); });
    return false;
  }

 private:
  void compare() {
    if (corrige_ == nullptr) return;
    const std::optional<QMargins> reel = CadreAnnonceX11(connexion_, fenetre_);
    if (!reel || *reel == suppose_) return;
    // Once: the window is placed by its real frame, and stays where the user then puts it.
    const auto corrige = std::exchange(corrige_, nullptr);
    deleteLater();
    corrige(*reel);
  }

  QWidget& fenetre_;
  xcb_connection_t* connexion_;
  xcb_window_t id_;
  xcb_atom_t etendue_;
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
