// The main window under an X11 window manager.
#pragma once

#include <QString>
#include <chrono>

class QWidget;

// Makes `window` a dialog to the window manager, with no WM_TRANSIENT_FOR,
// and leaves it out of the taskbar. Call on the xcb platform, before the
// window is first shown.
void preparex11window(QWidget* window);

// What the owner of an X11 selection gave when asked for its text.
struct X11Selection {
    enum class Outcome {
        text,        // `text` holds it: empty when nothing owns the selection or it holds no text
        silent,      // no answer within the wait
        toolong,     // more than any field could take
        refused,     // not in the form asked for
        unreachable, // no connection to the server could be made
    };
    Outcome outcome;
    QString text = {};
};

// The text on the clipboard, or with `primary` on the primary selection,
// asked for on a connection of its own and given up after `wait` in all.
X11Selection x11selection(bool primary, std::chrono::milliseconds wait);
