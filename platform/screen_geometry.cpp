#include "screen_geometry.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "twips.h"

namespace tambri {

QRectF EcranPrincipalTwips() {
  const QRect pixels = QGuiApplication::primaryScreen()->geometry();
  return QRectF(PixelsVersTwips(pixels.x()), PixelsVersTwips(pixels.y()), PixelsVersTwips(pixels.width()),
                PixelsVersTwips(pixels.height()));
}

namespace {

// A window manager that answers the frame request does so within a few milliseconds; one that
// claims to and does not must not hold the window back for long.
constexpr int AttenteMaxMs = 300;

struct LibereReponse {
  void operator()(void* reponse) const { std::free(reponse); }
};
template <class T>
using Reponse = std::unique_ptr<T, LibereReponse>;

xcb_atom_t Atome(xcb_connection_t* c, const char* nom) {
  const Reponse<xcb_intern_atom_reply_t> r(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nom)), nom), nullptr));
  return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a property; empty when it is missing or of another type.
std::vector<uint32_t> Valeurs(xcb_connection_t* c, xcb_window_t fenetre, xcb_atom_t propriete, xcb_atom_t type) {
  const Reponse<xcb_get_property_reply_t> r(
      xcb_get_property_reply(c, xcb_get_property(c, 0, fenetre, propriete, type, 0, 1024), nullptr));
  if (!r || r->type != type || r->format != 32) return {};
  const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
  return std::vector<uint32_t>(v, v + xcb_get_property_value_length(r.get()) / 4);
}

// True when a window manager is running (its check window names itself, as EWMH asks) and says
// that it answers _NET_REQUEST_FRAME_EXTENTS.
bool RepondAuxDemandesDeCadre(xcb_connection_t* c, xcb_window_t racine, xcb_atom_t demande) {
  const xcb_atom_t controle = Atome(c, "_NET_SUPPORTING_WM_CHECK");
  const std::vector<uint32_t> temoin = Valeurs(c, racine, controle, XCB_ATOM_WINDOW);
  if (temoin.size() != 1 || Valeurs(c, temoin[0], controle, XCB_ATOM_WINDOW) != temoin) return false;
  for (uint32_t atome : Valeurs(c, racine, Atome(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM))
    if (atome == demande) return true;
  return false;
}

// The frame the window manager will draw around an X11 window that is not mapped yet: it is asked
// with _NET_REQUEST_FRAME_EXTENTS and answers by setting _NET_FRAME_EXTENTS (left, right, top,
// bottom) on the window. Empty when there is no such answer.
std::vector<uint32_t> DemandeCadreX11(xcb_connection_t* c, xcb_window_t fenetre) {
  const Reponse<xcb_get_geometry_reply_t> geometrie(xcb_get_geometry_reply(c, xcb_get_geometry(c, fenetre), nullptr));
  if (!geometrie) return {};
  const xcb_atom_t demande = Atome(c, "_NET_REQUEST_FRAME_EXTENTS");
  if (!RepondAuxDemandesDeCadre(c, geometrie->root, demande)) return {};

  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = fenetre;
  message.type = demande;
  xcb_send_event(c, 0, geometrie->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(c);

  // The reply comes as a property change, whose event Qt's own reader takes: look at the property.
  const xcb_atom_t etendue = Atome(c, "_NET_FRAME_EXTENTS");
  const QDeadlineTimer limite(AttenteMaxMs);
  for (;;) {
    std::vector<uint32_t> cadre = Valeurs(c, fenetre, etendue, XCB_ATOM_CARDINAL);
    if (cadre.size() == 4 || limite.hasExpired()) return cadre.size() == 4 ? cadre : std::vector<uint32_t>{};
    QThread::msleep(1);
  }
}

}  // namespace

QMargins CadreDeFenetre(QWidget& fenetre) {
  const QRect cadre = fenetre.frameGeometry();
  const QRect client = fenetre.geometry();
  const QMargins connu(client.left() - cadre.left(), client.top() - cadre.top(), cadre.right() - client.right(),
                       cadre.bottom() - client.bottom());
  if (fenetre.isVisible() || !fenetre.isWindow()) return connu;
  // Only windows of the X11 platform are X11 windows (the offscreen platform may hold an X11
  // connection of its own too).
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection()) return connu;

  const auto id = static_cast<xcb_window_t>(fenetre.winId());
  const std::vector<uint32_t> cadreX = DemandeCadreX11(x11->connection(), id);
  if (cadreX.empty()) return connu;
  // X11 counts device pixels.
  const qreal ratio = fenetre.windowHandle()->devicePixelRatio();
  const auto pixels = [ratio](uint32_t n) { return static_cast<int>(std::lround(n / ratio)); };
  return QMargins(pixels(cadreX[0]), pixels(cadreX[2]), pixels(cadreX[1]), pixels(cadreX[3]));
}

}  // namespace tambri
