#pragma once
// Small synchronous reads of X11 window properties, for what Qt does not tell of the window manager.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include <QMargins>

class QWidget;

namespace tambri {

// A reply of the X server, which xcb allocates with malloc.
struct LibereReponseX11 {
  void operator()(void* reponse) const { std::free(reponse); }
};
template <class T>
using ReponseX11 = std::unique_ptr<T, LibereReponseX11>;

// The atom of that name, interned if need be; XCB_ATOM_NONE when the server does not answer.
xcb_atom_t AtomeX11(xcb_connection_t* c, const char* nom);

// The 32-bit values of a property; empty when it is missing or of another type.
std::vector<uint32_t> ValeursX11(xcb_connection_t* c, xcb_window_t fenetre, xcb_atom_t propriete, xcb_atom_t type);

// The X11 connection when the program runs on the X11 platform, else null (the offscreen platform
// may hold an X11 connection of its own, whose windows are not the program's).
xcb_connection_t* ConnexionX11();

// The frame that the window manager has set on a top-level window (_NET_FRAME_EXTENTS), in the
// widget's pixels; none while it has set nothing.
std::optional<QMargins> CadreAnnonceX11(xcb_connection_t* c, QWidget& fenetre);

}  // namespace tambri
