// On Wayland the toolkit draws the title bar itself (client-side), and its
// bar offers minimise and maximise whatever the window's flags say. There the
// window is shown inside a frameless window of fixed size whose own title bar
// offers only the window icon, the title and a close button.
#pragma once

class QWidget;

// Shows `window`: inside such a frame on Wayland, as it is everywhere else.
void showwindow(QWidget* window);
