// What differs between the platforms the window runs on, behind one set of
// functions. One file per platform implements them (unix.cpp: X11 or Wayland
// with fontconfig; windows.cpp; generic.cpp elsewhere), chosen by CMake.
#pragma once

#include <QStringList>
#include <chrono>
#include <initializer_list>
#include <vector>

class QWidget;

namespace platform {

// A face compiled into the program and the installed families that may
// stand in for it: `windows` are Windows' own faces of the same design.
struct FaceFamilies {
    const char* shipped;
    std::vector<const char*> windows;
    std::vector<const char*> installed;
};

// Gets the platform's font library ready for the shipped faces, on the
// thread that runs the window. Call once, with the application made and
// before the first font is laid out.
void preparefonts(std::initializer_list<const FaceFamilies*> faces);

// The families a font for `face` asks for, in order.
QStringList fontfamilies(const FaceFamilies& face);

// Shows the program's main window: without a taskbar button and, on
// Wayland, inside a frame with a title bar of its own. The caller keeps
// ownership of `window`.
void showwindow(QWidget* window);

// Readies a dialog with a layout (a message box) before it is shown: on
// Wayland it gets the same title bar, within its own top margin.
void preparedialog(QWidget* dialog);

// Whether the clipboard can be read at all: an owner that never answers
// would hold the toolkit in one timeout after another. Waits at most `wait`;
// true where the platform's clipboard cannot stall.
bool clipboardanswers(std::chrono::milliseconds wait);

} // namespace platform
