// What assistive tools see of the window beyond the toolkit's defaults. The
// output label describes itself (outputlabel.h).
#pragma once

class QWidget;

// Lets assistive tools see the windows marked by describewindow() and read
// every menu each time it opens; Shift+F10 opens the focused control's menu.
// Call once, with the application made.
void installwindowaccessibility();

// A top-level widget as a window (not a bare client area), named by its title.
void describewindow(QWidget* window);
