#include "x11hints.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef TESSARIN_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#if QT_CONFIG(xcb)
#define TESSARIN_X11_HINTS
#endif
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#endif

void skiptaskbar([[maybe_unused]] QWidget* window) {
#ifdef TESSARIN_X11_HINTS
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // Both asked for before either answer is awaited: one round trip.
    auto ask = [connection](const char* name) {
        return xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    };
    auto answer = [connection](xcb_intern_atom_cookie_t cookie) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    };
    xcb_intern_atom_cookie_t statecookie = ask("_NET_WM_STATE");
    xcb_intern_atom_cookie_t skipcookie = ask("_NET_WM_STATE_SKIP_TASKBAR");
    xcb_atom_t state = answer(statecookie);
    xcb_atom_t skip = answer(skipcookie);
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE)
        return;
    // On an unmapped window the client sets _NET_WM_STATE itself; Qt keeps
    // what it finds there when it adds its own states at map time.
    auto id = static_cast<xcb_window_t>(window->winId());
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
    xcb_flush(connection);
#endif
}
