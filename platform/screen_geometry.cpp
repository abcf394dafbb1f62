#include "screen_geometry.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include <optional>
#include <vector>

#include "twips.h"
#include "x11_properties.h"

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

// True when a window manager is running (its check window names itself, as EWMH asks) and says
// that it answers _NET_REQUEST_FRAME_EXTENTS.
bool RepondAuxDemandesDeCadre(xcb_connection_t* c, xcb_window_t racine, xcb_atom_t demande) {
  const xcb_atom_t controle = AtomeX11(c, "_NET_SUPPORTING_WM_CHECK");
  const std::vector<uint32_t> temoin = ValeursX11(c, racine, controle, XCB_ATOM_WINDOW);
  if (temoin.size() != 1 || ValeursX11(c, temoin[0], controle, XCB_ATOM_WINDOW) != temoin) return false;
  for (uint32_t atome : ValeursX11(c, racine, AtomeX11(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM))
    if (atome == demande) return true;
  return false;
}

// The frame the window manager will draw around an X11 window that is not mapped yet: it is asked
// with _NET_REQUEST_FRAME_EXTENTS and answers by setting _NET_FRAME_EXTENTS (left, right, top,
// bottom) on the window. None when there is no such answer.
std::optional<QMargins> DemandeCadreX11(xcb_connection_t* c, QWidget& widget) {
  const auto fenetre = static_cast<xcb_window_t>(widget.winId());
  const ReponseX11<xcb_get_geometry_reply_t> geometrie(
      xcb_get_geometry_reply(c, xcb_get_geometry(c, fenetre), nullptr));
  if (!geometrie) return std::nullopt;
  const xcb_atom_t demande = AtomeX11(c, "_NET_REQUEST_FRAME_EXTENTS");
  if (!RepondAuxDemandesDeCadre(c, geometrie->root, demande)) return std::nullopt;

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
  const QDeadlineTimer limite(AttenteMaxMs);
  for (;;) {
    if (std::optional<QMargins> cadre = CadreAnnonceX11(c, widget)) return cadre;
    if (limite.hasExpired()) return std::nullopt;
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
  xcb_connection_t* c = ConnexionX11();
  if (!c) return connu;
  return DemandeCadreX11(c, fenetre).value_or(connu);
}

}  // namespace tambri
