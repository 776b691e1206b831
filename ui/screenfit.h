// A fixed-size window on a screen too small for it: at a large scale
// (QT_SCALE_FACTOR=3 on 1280×1024, 2 on 640×480) it would reach past the
// screen's edge and its buttons could not be reached. Each such screen then
// gets a smaller scale of its own for this program, so that the window fits
// its free area with the window manager's frame: everything shrinks alike,
// fonts, banner and spacing, and the window keeps its look and proportions.
// Screens where it fits keep the desktop's scale.
#pragma once

#include <QSize>

// Fits a window of `size` (device-independent pixels, its frame excluded)
// into every screen, and into each screen added later. Call before the
// window is placed and shown.
void fitscreens(QSize size);
