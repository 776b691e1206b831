#pragma once

class QWidget;

// Asks an X11 window manager to leave the window out of the taskbar. Must run
// before the window is first shown; does nothing on other platforms.
void skiptaskbar(QWidget* window);
