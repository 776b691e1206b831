#include "win32hints.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include <QGuiApplication>
#include <QWindow>
#endif

void ownbyhiddenwindow([[maybe_unused]] QWidget* window) {
#ifdef Q_OS_WIN
    if (!window->isWindow() || QGuiApplication::platformName() != QLatin1String("windows"))
        return;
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
#endif
}
