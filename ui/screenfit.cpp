#include "screenfit.h"

#include "accessibility.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <algorithm>
#include <qpa/qplatformscreen.h>

namespace {

// Room for the window manager's title bar and borders, or for the title bar
// the window draws itself on Wayland, in device-independent pixels: before
// the window is shown its frame is not known, and title bars run to about 40.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 40;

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
    // Never below 1, where the toolkit cannot draw, unless the scale already is.
    const qreal fitted = std::max(scale * fit, std::min(scale, qreal(1)));
    if (fitted >= scale)
        return;
    // A screen's own factor stands in for the desktop's part of the scale;
    // the program's part applies on top of it.
    const qreal global = QHighDpiScaling::factor(static_cast<const QPlatformScreen*>(nullptr));
    QHighDpiScaling::setScreenFactor(screen, fitted / global);
}

// A window of at most `room` that scrolls `content`: only vertically where
// the content's width and the scroll bar fit. It takes the content's title,
// icon and window flags; the content keeps its focus.
class ScrollingWindow final : public QScrollArea {
public:
    ScrollingWindow(QWidget* content, QSize room) {
        setObjectName(QStringLiteral("ScrollingWindow"));
        setWindowFlags(content->windowFlags());
        setWindowTitle(content->windowTitle());
        setWindowIcon(content->windowIcon());
        describewindow(this);
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus); // Tab goes round the content's controls alone
        QWidget* focus = content->focusWidget();
        setWidget(content);
        if (focus)
            focus->setFocus();

        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        bool vertical = content->height() > room.height();
        const bool horizontal = content->width() + (vertical ? bar : 0) > room.width();
        vertical = vertical || content->height() + (horizontal ? bar : 0) > room.height();
        setFixedSize(std::min(content->width() + (vertical ? bar : 0), room.width()),
                     std::min(content->height() + (horizontal ? bar : 0), room.height()));

        // The caller owns `content`: it is handed back before this goes.
        connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
            takeWidget();
            deleteLater();
        });
    }
};

} // namespace

void fitscreens(QSize size) {
    for (QScreen* screen : QGuiApplication::screens())
        fitscreen(screen, size);
    static QMetaObject::Connection added;
    QObject::disconnect(added);
    added = QObject::connect(qGuiApp, &QGuiApplication::screenAdded, qGuiApp,
                             [size](QScreen* screen) { fitscreen(screen, size); });
}

QWidget* fittedwindow(QWidget* window) {
    QScreen* screen = window->screen();
    if (!screen)
        return window;
    const QRect available = screen->availableGeometry();
    const QSize room = available.size() - QSize(kFrameWidth, kFrameHeight);
    // A pixel over is the rounding of the scale, not a screen too small.
    QWidget* shown = window;
    if (window->width() > room.width() + 1 || window->height() > room.height() + 1)
        shown = new ScrollingWindow(window, room);
    // A window is moved by its frame's corner: the frame is centred.
    shown->move(
        available.left() + std::max(0, available.width() - shown->width() - kFrameWidth) / 2,
        available.top() + std::max(0, available.height() - shown->height() - kFrameHeight) / 2);
    return shown;
}
