// The main window under an X11 window manager.
#pragma once

#include <chrono>

class QWidget;

// Makes `window` a dialog to the window manager, with no WM_TRANSIENT_FOR,
// and leaves it out of the taskbar. Call on the xcb platform, before the
// window is first shown.
void preparex11window(QWidget* window);

// Whether the X11 clipboard's owner lists its formats within `wait`; true
// when nothing owns the clipboard or no connection can be made.
bool x11clipboardanswers(std::chrono::milliseconds wait);
