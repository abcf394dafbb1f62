/*
 * Reads what the window manager has set on a top-level window, over the program's own X11
 * connection: a property name becomes an atom, the property's 32-bit values are fetched, and the
 * frame extents among them become Qt margins. Each request blocks until its reply, which
 * ReponseX11 frees.
 */
#include "x11_properties.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <cmath>
#include <cstring>

namespace tambri {

xcb_atom_t AtomeX11(xcb_connection_t* c, const char* nom) {
  const ReponseX11<xcb_intern_atom_reply_t> r(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nom)), nom), nullptr));
  return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<uint32_t> ValeursX11(xcb_connection_t* c, xcb_window_t fenetre, xcb_atom_t propriete, xcb_atom_t type) {
  const ReponseX11<xcb_get_property_reply_t> r(
      xcb_get_property_reply(c, xcb_get_property(c, 0, fenetre, propriete, type, 0, 1024), nullptr));
  // A missing property comes back with type XCB_ATOM_NONE and fails the type test; format 32 makes
  // the byte length a multiple of four, so dividing it by four counts whole values, at most 1024.
  if (!r || r->type != type || r->format != 32) return {};
  const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
  return std::vector<uint32_t>(v, v + xcb_get_property_value_length(r.get()) / 4);
}

xcb_connection_t* ConnexionX11() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11) return nullptr;
  return x11->connection();
}

std::optional<QMargins> CadreAnnonceX11(xcb_connection_t* c, QWidget& fenetre) {
  const std::vector<uint32_t> cadre = ValeursX11(c, static_cast<xcb_window_t>(fenetre.winId()),
                                                 AtomeX11(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
  if (cadre.size() != 4) return std::nullopt;
  // X11 counts device pixels; the values come as left, right, top, bottom.
  const qreal ratio = fenetre.windowHandle()->devicePixelRatio();
  // Example: at a ratio of 2, a 5-pixel border gives lround(2.5) = 3 widget pixels.
  const auto pixels = [ratio](uint32_t n) { return static_cast<int>(std::lround(n / ratio)); };
  return QMargins(pixels(cadre[0]), pixels(cadre[2]), pixels(cadre[1]), pixels(cadre[3]));
}

}  // namespace tambri
