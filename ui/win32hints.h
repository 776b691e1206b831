#pragma once

class QWidget;

// Keeps a top-level window out of the Windows taskbar: Windows (and Wine)
// give a taskbar button to every visible window that has no owner, so the
// window gets an owner that is never shown. Closing the window still ends the
// program. Must run before the window is first shown; does nothing on other
// platforms.
void ownbyhiddenwindow(QWidget* window);
