// Whether the clipboard's owner answers, asked on a connection of its own so
// that nothing the toolkit waits for is touched.
#include "x11.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <xcb/xcb.h>

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

// Waits for the answer to a ConvertSelection sent to `window`, up to
// `deadline`, looking every few milliseconds.
bool answered(xcb_connection_t* connection, xcb_window_t window,
              std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            bool notify =
                (event->response_type & 0x7F) == XCB_SELECTION_NOTIFY &&
                reinterpret_cast<xcb_selection_notify_event_t*>(event)->requestor == window;
            std::free(event);
            if (notify)
                return true;
        }
        if (xcb_connection_has_error(connection) || std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace

bool x11clipboardanswers(std::chrono::milliseconds wait) {
    auto deadline = std::chrono::steady_clock::now() + wait;
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(
        xcb_connect(nullptr, nullptr), xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return true; // the toolkit's own connection then decides
    xcb_connection_t* c = connection.get();
    xcb_atom_t clipboard = atom(c, "CLIPBOARD");
    auto owner = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr);
    bool owned = owner && owner->owner != XCB_NONE;
    std::free(owner);
    if (!owned)
        return true;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_convert_selection(c, window, clipboard, atom(c, "TARGETS"), atom(c, "TESSARIN_PROBE"),
                          XCB_CURRENT_TIME);
    xcb_flush(c);
    return answered(c, window, deadline);
}
