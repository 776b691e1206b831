// On Wayland the toolkit draws title bars itself (client-side), and its bar
// offers minimise and maximise whatever a window's flags say. There the
// windows go frameless and draw a title bar of their own: the window icon,
// the title and a close button, nothing else.
#pragma once

class QWidget;

// Shows `window` inside a fixed-size frame that adds the title bar above it,
// since its controls are placed at fixed positions.
void showinframe(QWidget* window);

// Gives a dialog with a layout (a message box) the title bar within its
// own top margin. Call before it is shown.
void addtitlebar(QWidget* dialog);
