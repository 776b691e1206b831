#include "x11.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <array>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

// Asks for every atom before awaiting any answer: one round trip.
template <std::size_t N>
std::array<xcb_atom_t, N> atoms(xcb_connection_t* connection, const char* const (&names)[N]) {
    std::array<xcb_intern_atom_cookie_t, N> cookies;
    for (std::size_t i = 0; i < N; ++i)
        cookies[i] =
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, N> result;
    for (std::size_t i = 0; i < N; ++i) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
        result[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
    }
    return result;
}

} // namespace

void preparex11window(QWidget* window) {
    // The toolkit points a dialog without a parent at its own client leader,
    // a window that is never mapped, which the window manager rejects ("Invalid
    // WM_TRANSIENT_FOR") on every start. As an ordinary window it sets no
    // WM_TRANSIENT_FOR; the window type below keeps it a dialog to the
    // window manager. The window's buttons and border follow from its hints,
    // which stay as they are.
    window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);

    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const char* const names[] = {"_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG",
                                 "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_STATE",
                                 "_NET_WM_STATE_SKIP_TASKBAR"};
    auto [type, dialog, normal, state, skiptaskbar] = atoms(connection, names);
    auto id = static_cast<xcb_window_t>(window->winId());
    // As the toolkit types a dialog, normal after it for window managers that
    // know no dialogs. It wrote the type when it made the window and writes
    // it again only when the flags change.
    const xcb_atom_t types[] = {dialog, normal};
    if (type != XCB_ATOM_NONE && dialog != XCB_ATOM_NONE && normal != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, type, XCB_ATOM_ATOM, 32, 2,
                            types);
    // On an unmapped window the client sets _NET_WM_STATE itself; Qt keeps
    // what it finds there when it adds its own states at map time.
    if (state != XCB_ATOM_NONE && skiptaskbar != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1,
                            &skiptaskbar);
    xcb_flush(connection);
}
