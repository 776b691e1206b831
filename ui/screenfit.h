// A fixed-size window on a screen too small for it: at a large scale
// (QT_SCALE_FACTOR=3 on 1280×1024, 2 on 640×480) it would reach past the
// screen's edge and its buttons could not be reached. Each such screen then
// gets a smaller scale of its own for this program, so that the window fits
// its free area with the window manager's frame: everything shrinks alike,
// fonts, banner and spacing, and the window keeps its look and proportions.
// Screens where it fits keep the desktop's scale. The toolkit draws nothing
// below a scale of 1 (fields and buttons go missing), so no screen gets less:
// where the window is larger than the screen even at 1 (480×320, 320×240),
// it is shown at 1 inside a window as large as the free area that scrolls it.
#pragma once

#include <QSize>

class QWidget;

// Fits a window of `size` (device-independent pixels, its frame excluded)
// into every screen, and into each screen added later, as far as scaling
// can. Call before the window is placed and shown.
void fitscreens(QSize size);

// The window to show for `window`, a top-level widget of fixed size, on its
// screen, placed in the middle of the screen's free area with its frame:
// `window` itself where it fits there at the scale fitscreens() left, else a
// window no larger than the free area that scrolls it, then its parent until
// the application quits. Call once, after fitscreens() and before showing.
QWidget* fittedwindow(QWidget* window);
