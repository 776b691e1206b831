// Windows: Windows' own faces first, a main window kept out of the taskbar, and
// a clipboard read with a time limit.
#include "platform.h"

#include "windowsclipboard.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

// Windows (and Wine) give a taskbar button to every visible window that has
// no owner, so the window gets an owner that is never shown. Closing the
// window still ends the program.
void ownbyhiddenwindow(QWidget* window) {
    auto* owner = new QWindow;
    owner->create();
    window->winId();
    QWindow* handle = window->windowHandle();
    handle->setTransientParent(owner);
    QObject::connect(handle, &QObject::destroyed, owner, &QObject::deleteLater);

    // Qt counts a window with a transient parent as a secondary one, so its
    // closing would no longer quit on the last window closed: quit here.
    QObject::connect(handle, &QWindow::visibleChanged, owner, [](bool visible) {
        if (!visible && QGuiApplication::quitOnLastWindowClosed())
            QCoreApplication::quit();
    });
}

QStringList names(const std::vector<const char*>& families) {
    QStringList result;
    for (const char* family : families)
        result += QString::fromUtf8(family);
    return result;
}

} // namespace

namespace platform {

bool deferfontconfiguration() {
    return false;
}

FontsPrepared preparefonts(std::initializer_list<const FaceFamilies*>) {
    return FontsPrepared::asbefore;
}

void whenfontconfigurationreadable(std::function<void()> read) {
    read();
}

// SimSun's half-width digits fit the fields as well as the shipped face's.
QStringList fontfamilies(const FaceFamilies& face) {
    return names(face.windows) + QStringList{QString::fromUtf8(face.shipped)} +
           names(face.installed);
}

void showwindow(QWidget* window) {
    if (window->isWindow() && QGuiApplication::platformName() == QLatin1String("windows"))
        ownbyhiddenwindow(window);
    window->show();
}

void preparedialog(QWidget*) {}

bool opensmenuonshiftf10() {
    return true;
}

// On Windows' own platform the text is read within the wait, on a thread of
// its own. What the window itself holds, the toolkit has (read from another
// thread, its own data would wait for this one); Windows has no selection.
ClipboardText clipboardtext(QClipboard::Mode mode, std::chrono::milliseconds wait) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (QGuiApplication::platformName() != QLatin1String("windows") ||
        mode != QClipboard::Clipboard || clipboard->ownsClipboard())
        return {ClipboardText::Outcome::text, clipboard->text(mode)};
    return windowsclipboardtext(wait);
}

} // namespace platform
