// clipboardowner: takes the X11 clipboard (or, with "primary", the primary
// selection) holding TEXT, and answers requests for it as the given kind of
// owner does:
//   silent   reads every request and answers none, as a hung program that
//            still reads its events
//   frozen   reads nothing at all, as a program stopped in a debugger
//   formats  answers the list of formats and never the text
//   slow     answers everything, each answer 200 ms late
//   parts    answers the text in parts of 4 KiB (INCR), as owners send large texts
//   forged   answers nothing, but sends the requestor SelectionNotify events
//            that are not the reply to its request (another selection,
//            another target, another property), with TEXT in the property
// Prints "owned" once it holds the selection; runs until it is killed.
//   clipboardowner MODE [TEXT] [primary]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* connection;

xcb_atom_t atom(const char* name) {
    auto* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

void notify(const xcb_selection_request_event_t& request, xcb_atom_t selection, xcb_atom_t target,
            xcb_atom_t property) {
    xcb_selection_notify_event_t event{};
    event.response_type = XCB_SELECTION_NOTIFY;
    event.time = request.time;
    event.requestor = request.requestor;
    event.selection = selection;
    event.target = target;
    event.property = property;
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

// Each part once the requestor has deleted the one before, then an empty one.
void sendinparts(const xcb_selection_request_event_t& request, xcb_atom_t property,
                 xcb_atom_t target, const std::string& text) {
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, request.requestor, XCB_CW_EVENT_MASK, &events);
    const xcb_atom_t incr = atom("INCR");
    const auto size = static_cast<uint32_t>(text.size());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, incr, 32, 1,
                        &size);
    notify(request, request.selection, request.target, property);
    for (std::size_t sent = 0;;) {
        xcb_generic_event_t* event = xcb_wait_for_event(connection);
        if (!event)
            return;
        auto* changed = reinterpret_cast<xcb_property_notify_event_t*>(event);
        bool deleted = (event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY &&
                       changed->window == request.requestor && changed->atom == property &&
                       changed->state == XCB_PROPERTY_DELETE;
        std::free(event);
        if (!deleted)
            continue;
        std::size_t part = std::min<std::size_t>(4096, text.size() - sent);
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, target,
                            8, part, text.data() + sent);
        xcb_flush(connection);
        if (part == 0)
            return;
        sent += part;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    const std::string mode = argv[1];
    const std::string text = argc > 2 ? argv[2] : "40490FD0H";
    const bool primary = argc > 3 && std::strcmp(argv[3], "primary") == 0;
    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 1;
    const xcb_atom_t selection = primary ? xcb_atom_t(XCB_ATOM_PRIMARY) : atom("CLIPBOARD");
    const xcb_atom_t targets = atom("TARGETS"), utf8 = atom("UTF8_STRING");
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(connection, window, selection, XCB_CURRENT_TIME);
    auto* owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr);
    bool owned = owner && owner->owner == window;
    std::free(owner);
    if (!owned)
        return 1;
    std::puts("owned");
    std::fflush(stdout);
    if (mode == "frozen")
        for (;;)
            pause();
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        if ((event->response_type & 0x7F) != XCB_SELECTION_REQUEST) {
            std::free(event);
            continue;
        }
        auto request = *reinterpret_cast<xcb_selection_request_event_t*>(event);
        std::free(event);
        xcb_atom_t property = request.property ? request.property : request.target;
        if (mode == "forged") {
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
                                utf8, 8, text.size(), text.data());
            xcb_atom_t other = atom("TESSARIN_OTHER");
            notify(request, primary ? atom("CLIPBOARD") : xcb_atom_t(XCB_ATOM_PRIMARY),
                   request.target, property);
            notify(request, selection, request.target == utf8 ? targets : utf8, property);
            notify(request, selection, request.target, other);
            continue;
        }
        bool listed = request.target == targets;
        if (mode == "silent" || (mode == "formats" && !listed))
            continue;
        if (mode == "slow")
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (listed) {
            const xcb_atom_t list[] = {targets, utf8, XCB_ATOM_STRING};
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
                                XCB_ATOM_ATOM, 32, 3, list);
        } else if (mode == "parts" && request.target == utf8) {
            sendinparts(request, property, utf8, text);
            continue;
        } else if (request.target == utf8 || request.target == XCB_ATOM_STRING) {
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
                                request.target, 8, text.size(), text.data());
        } else {
            property = XCB_NONE;
        }
        notify(request, selection, request.target, property);
    }
    return 0;
}
