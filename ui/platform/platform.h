// What differs between the platforms the window runs on, behind one set of
// functions. One file per platform implements them (unix.cpp: X11 or Wayland
// with fontconfig; windows.cpp; generic.cpp elsewhere), chosen by CMake.
#pragma once

#include <QClipboard>
#include <QStringList>
#include <chrono>
#include <functional>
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

// Lets the first paint go without the platform's whole font configuration,
// which only the installed faces need: until preparefonts() the font
// library knows no installed face, only the shipped ones once they are
// added. Call before the application is made, on the thread that will run
// the window. False where there is nothing to put off.
bool deferfontconfiguration();

// What the shipped faces need once the whole configuration is in place.
enum class FontsPrepared {
    asbefore,           // nothing changed under the toolkit
    addfacesagain,      // the shipped faces must be added to it again
    addfacesandrepaint, // and they look different (hinting, smoothing): repaint
};

// Gets the platform's font library ready for the shipped faces, on the
// thread that runs the window: once with the application made and before
// the first font is laid out or, after deferfontconfiguration(), once after
// the first paint, from `read` below.
FontsPrepared preparefonts(std::initializer_list<const FaceFamilies*> faces);

// After deferfontconfiguration(): calls `read` on the window's thread once
// the configuration put off is known to be readable within a bounded time,
// which is found out away from the window, so that a configuration that takes
// minutes or never ends holds up nothing. Where it is not readable in that
// time, `read` is never called and the first paint's configuration stays,
// said once on stderr.
void whenfontconfigurationreadable(std::function<void()> read);

// The families a font for `face` asks for, in order.
QStringList fontfamilies(const FaceFamilies& face);

// Shows the program's main window: without a taskbar button and, on
// Wayland, inside a frame with a title bar of its own. The caller keeps
// ownership of `window`.
void showwindow(QWidget* window);

// Readies a dialog with a layout (a message box) before it is shown: on
// Wayland it gets the same title bar, within its own top margin.
void preparedialog(QWidget* dialog);

// Whether the platform itself turns Shift+F10 into a request for the focused
// control's menu, as Windows does; elsewhere the toolkit knows only the menu key.
bool opensmenuonshiftf10();

// What a paste finds on the clipboard.
struct ClipboardText {
    enum class Outcome {
        text,    // `text` holds it (empty when the clipboard holds no text)
        silent,  // the program holding it did not answer within the wait
        toolong, // far more than any field takes
    };
    Outcome outcome;
    QString text = {};
};

// The clipboard's text (the primary selection's with QClipboard::Selection),
// waiting at most `wait` for the program that holds it. The toolkit's own read
// would wait 5 s for each of several requests to an owner that never answers;
// where a platform's clipboard cannot stall, it is the toolkit's.
ClipboardText clipboardtext(QClipboard::Mode mode, std::chrono::milliseconds wait);

} // namespace platform
