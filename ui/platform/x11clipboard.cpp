// The text on an X11 selection, asked for on a connection of its own so that
// nothing the toolkit waits for is touched, and given up at one deadline: for
// connecting, for every query and for the owner's answer. Only the answer to
// this request is taken: a SelectionNotify for another selection, target or
// property, as any client may send one, is not it.
#include "x11.h"

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <poll.h>
#include <thread>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xcbext.h> // xcb_poll_for_reply

namespace {

using Clock = std::chrono::steady_clock;
using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Longer than any text a field could take even with invisible characters in
// it, and short enough to be read well within the wait.
constexpr std::size_t kLongestSelection = 1 << 20;

// xcb_connect waits for the server's greeting without a deadline, so it runs
// on a thread of its own; given up, that thread closes the connection itself.
Connection connect(Clock::time_point deadline) {
    struct Pending {
        std::mutex mutex;
        std::condition_variable ready;
        xcb_connection_t* connection = nullptr;
        bool done = false;
        bool abandoned = false;
    };
    auto pending = std::make_shared<Pending>();
    std::thread([pending] {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        std::lock_guard lock(pending->mutex);
        if (pending->abandoned) {
            xcb_disconnect(connection);
            return;
        }
        pending->connection = connection;
        pending->done = true;
        pending->ready.notify_one();
    }).detach();
    std::unique_lock lock(pending->mutex);
    if (!pending->ready.wait_until(lock, deadline, [&] { return pending->done; })) {
        pending->abandoned = true;
        return {nullptr, xcb_disconnect};
    }
    return {pending->connection, xcb_disconnect};
}

// Whether the server sent something before the deadline.
bool readable(xcb_connection_t* c, Clock::time_point deadline) {
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0 || xcb_connection_has_error(c))
        return false;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(left));
    return true; // an interrupted wait only looks again
}

// The reply to request `sequence`, or null at the deadline or on an error.
template <typename T>
Reply<T> reply(xcb_connection_t* c, unsigned sequence, Clock::time_point deadline) {
    xcb_flush(c);
    do {
        void* answer = nullptr;
        xcb_generic_error_t* error = nullptr;
        if (xcb_poll_for_reply(c, sequence, &answer, &error)) {
            std::free(error);
            return {static_cast<T*>(answer), std::free};
        }
    } while (readable(c, deadline));
    return {nullptr, std::free};
}

// The next event that `wanted` accepts, or null at the deadline.
template <typename Wanted>
Reply<xcb_generic_event_t> awaitevent(xcb_connection_t* c, Clock::time_point deadline,
                                      Wanted wanted) {
    xcb_flush(c);
    do {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            Reply<xcb_generic_event_t> owned(event, std::free);
            if (wanted(event))
                return owned;
        }
    } while (readable(c, deadline));
    return {nullptr, std::free};
}

int kind(const xcb_generic_event_t* event) {
    return event->response_type & 0x7F; // whether sent or not
}

class Request {
public:
    Request(xcb_connection_t* c, Clock::time_point deadline) : c(c), deadline(deadline) {}

    // The atoms, asked for together: one round trip.
    bool intern(std::initializer_list<std::pair<xcb_atom_t*, const char*>> names) {
        std::vector<xcb_intern_atom_cookie_t> cookies;
        for (auto [atom, name] : names)
            cookies.push_back(
                xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name));
        auto cookie = cookies.begin();
        for (auto [atom, name] : names) {
            auto answer = reply<xcb_intern_atom_reply_t>(c, (cookie++)->sequence, deadline);
            if (!answer)
                return false;
            *atom = answer->atom;
        }
        return true;
    }

    X11Selection read(bool primary) {
        xcb_atom_t clipboard = XCB_NONE, utf8 = XCB_NONE, plain = XCB_NONE;
        if (!intern({{&clipboard, "CLIPBOARD"},
                     {&utf8, "UTF8_STRING"},
                     {&plain, "text/plain;charset=utf-8"},
                     {&incr, "INCR"},
                     {&property, "TESSARIN_SELECTION"}}))
            return {X11Selection::Outcome::silent};
        selection = primary ? xcb_atom_t(XCB_ATOM_PRIMARY) : clipboard;
        auto owner = reply<xcb_get_selection_owner_reply_t>(
            c, xcb_get_selection_owner(c, selection).sequence, deadline);
        if (!owner)
            return {X11Selection::Outcome::silent};
        if (owner->owner == XCB_NONE)
            return {X11Selection::Outcome::text}; // nothing to paste
        if (!makewindow())
            return {X11Selection::Outcome::silent};
        // The text itself, in the richest form the owner gives.
        for (xcb_atom_t target : {utf8, plain, xcb_atom_t(XCB_ATOM_STRING)}) {
            auto answer = convert(target);
            if (answer.outcome != X11Selection::Outcome::refused)
                return answer;
        }
        return {X11Selection::Outcome::text};
    }

private:
    // A window to receive the text, and a real timestamp for the request (the
    // conventions forbid CurrentTime): the server's time of a property change
    // on it.
    bool makewindow() {
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        window = xcb_generate_id(c);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
        xcb_change_property(c, XCB_PROP_MODE_APPEND, window, property, XCB_ATOM_STRING, 8, 0,
                            nullptr);
        auto changed = awaitevent(c, deadline, [&](const xcb_generic_event_t* event) {
            return kind(event) == XCB_PROPERTY_NOTIFY &&
                   reinterpret_cast<const xcb_property_notify_event_t*>(event)->window == window;
        });
        if (!changed)
            return false;
        time = reinterpret_cast<xcb_property_notify_event_t*>(changed.get())->time;
        return true;
    }

    X11Selection convert(xcb_atom_t target) {
        xcb_convert_selection(c, window, selection, target, property, time);
        auto notify = awaitevent(c, deadline, [&](const xcb_generic_event_t* event) {
            if (kind(event) != XCB_SELECTION_NOTIFY)
                return false;
            auto* answer = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
            return answer->requestor == window && answer->selection == selection &&
                   answer->target == target &&
                   (answer->property == property || answer->property == XCB_NONE);
        });
        if (!notify)
            return {X11Selection::Outcome::silent};
        if (reinterpret_cast<xcb_selection_notify_event_t*>(notify.get())->property == XCB_NONE)
            return {X11Selection::Outcome::refused};
        std::string bytes;
        auto value = take(bytes);
        if (value == X11Selection::Outcome::text && type == incr)
            value = takeincrementally(bytes);
        if (value != X11Selection::Outcome::text)
            return {value};
        auto text = target == XCB_ATOM_STRING ? QString::fromLatin1(bytes.data(), bytes.size())
                                              : QString::fromUtf8(bytes.data(), bytes.size());
        return {X11Selection::Outcome::text, text};
    }

    // Reads and deletes the property; `type` is what it held.
    X11Selection::Outcome take(std::string& bytes) {
        const auto words = static_cast<uint32_t>(kLongestSelection / 4 + 1);
        auto value = reply<xcb_get_property_reply_t>(
            c,
            xcb_get_property(c, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, words).sequence,
            deadline);
        if (!value)
            return X11Selection::Outcome::silent;
        type = value->type;
        auto length = static_cast<std::size_t>(xcb_get_property_value_length(value.get()));
        if (value->bytes_after > 0 || bytes.size() + length > kLongestSelection)
            return X11Selection::Outcome::toolong;
        if (type == incr && length >= 4) { // the owner's estimate of the whole
            uint32_t whole;
            std::memcpy(&whole, xcb_get_property_value(value.get()), 4);
            return whole > kLongestSelection ? X11Selection::Outcome::toolong
                                             : X11Selection::Outcome::text;
        }
        bytes.append(static_cast<const char*>(xcb_get_property_value(value.get())), length);
        return X11Selection::Outcome::text;
    }

    // A large text comes in parts: each new value of the property is one,
    // read and deleted, until an empty one.
    X11Selection::Outcome takeincrementally(std::string& bytes) {
        for (;;) {
            auto part = awaitevent(c, deadline, [&](const xcb_generic_event_t* event) {
                auto* changed = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                return kind(event) == XCB_PROPERTY_NOTIFY && changed->window == window &&
                       changed->atom == property && changed->state == XCB_PROPERTY_NEW_VALUE;
            });
            if (!part)
                return X11Selection::Outcome::silent;
            auto before = bytes.size();
            auto outcome = take(bytes);
            if (outcome != X11Selection::Outcome::text || bytes.size() == before)
                return outcome;
        }
    }

    xcb_connection_t* c;
    Clock::time_point deadline;
    xcb_atom_t selection = XCB_NONE, property = XCB_NONE, incr = XCB_NONE, type = XCB_NONE;
    xcb_window_t window = XCB_NONE;
    xcb_timestamp_t time = XCB_CURRENT_TIME;
};

} // namespace

X11Selection x11selection(bool primary, std::chrono::milliseconds wait) {
    auto deadline = Clock::now() + wait;
    Connection connection = connect(deadline);
    if (!connection)
        return {X11Selection::Outcome::silent}; // the server did not greet in time
    if (xcb_connection_has_error(connection.get()))
        return {X11Selection::Outcome::unreachable};
    return Request(connection.get(), deadline).read(primary);
}
