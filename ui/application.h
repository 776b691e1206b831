// What the running application needs before its first window, the same for
// the program and the window tests.
#pragma once

// Names the application, installs the toolkit's texts in Chinese and what
// assistive tools see, and gets the window's fonts ready, making the caption
// font the application's. Call once, after the QApplication is made.
void setupapplication();

class QWidget;

// Does what `window`'s first paint does not need once it has painted (or
// after a second, should it never be painted): the font configuration
// deferfontsetup() put off.
void finishafterfirstpaint(QWidget* window);
