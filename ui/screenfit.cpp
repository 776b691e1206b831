#include "screenfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <algorithm>
#include <qpa/qplatformscreen.h>

namespace {

// Room for the window manager's title bar and borders, or for the title bar
// the window draws itself on Wayland, in device-independent pixels.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 36;

void fitscreen(QScreen* screen, QSize size) {
    const QPlatformScreen* native = screen->handle();
    if (!native || size.isEmpty())
        return;
    // The screen's free area in its own pixels, and the scale the window
    // would have there: the desktop's and the program's (QT_SCALE_FACTOR).
    const QRect available = native->availableGeometry();
    const qreal scale = QHighDpiScaling::factor(screen);
    const qreal fit = std::min(available.width() / (scale * (size.width() + kFrameWidth)),
                               available.height() / (scale * (size.height() + kFrameHeight)));
    if (fit >= 1 || available.isEmpty())
        return;
    // A screen's own factor stands in for the desktop's part of the scale;
    // the program's part applies on top of it.
    const qreal global = QHighDpiScaling::factor(static_cast<const QPlatformScreen*>(nullptr));
    QHighDpiScaling::setScreenFactor(screen, scale / global * fit);
}

} // namespace

void fitscreens(QSize size) {
    for (QScreen* screen : QGuiApplication::screens())
        fitscreen(screen, size);
    static QMetaObject::Connection added;
    QObject::disconnect(added);
    added = QObject::connect(qGuiApp, &QGuiApplication::screenAdded, qGuiApp,
                             [size](QScreen* screen) { fitscreen(screen, size); });
}
