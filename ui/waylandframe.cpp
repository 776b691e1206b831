/*
 * Shows a widget directly or, on Wayland, as a child of a frameless top-level window, below a bar
 * painted here. The frame copies title, icon and size once while it is built, so the widget needs
 * all three set before showwindow(). The bar takes its title and icon from the frame, closes it
 * from its button and starts its moves. When the application is about to quit, the widget is
 * detached and the frame deleted.
 */
#include "waylandframe.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

namespace {

constexpr int kBarHeight = 30;
constexpr int kButtonSize = 22;
constexpr int kEdge = 4;

class TitleBar final : public QWidget {
public:
    explicit TitleBar(QWidget* frame) : QWidget(frame) {
        setObjectName(QStringLiteral("TitleBar"));
        setAccessibleName(frame->windowTitle());
        auto* close = new QToolButton(this);
        close->setObjectName(QStringLiteral("CloseButton"));
        close->setAccessibleName(QStringLiteral("关闭"));
        close->setToolTip(QStringLiteral("关闭"));
        close->setAutoRaise(true);
        close->setFocusPolicy(Qt::NoFocus); // the window's tab order stays its own
        close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
        // Placed once, as the frame's size is fixed: in a frame 400 wide the button starts at x =
        // 400 - 4 - 22 = 374 and y = (30 - 22) / 2 = 4.
        close->setGeometry(frame->width() - kEdge - kButtonSize, (kBarHeight - kButtonSize) / 2,
                           kButtonSize, kButtonSize);
        connect(close, &QToolButton::clicked, frame, &QWidget::close);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(0, height() - 1, width(), height() - 1);
        QIcon icon = window()->windowIcon();
        int iconsize = 16;
        icon.paint(&painter, kEdge + 4, (height() - iconsize) / 2, iconsize, iconsize);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter, window()->windowTitle());
    }

    // The compositor moves the window; a fixed-size window has no edges to drag.
    void mousePressEvent(QMouseEvent*) override {
        if (QWindow* handle = window()->windowHandle())
            handle->startSystemMove();
    }
};

class Frame final : public QWidget {
public:
    explicit Frame(QWidget* content) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
        setObjectName(QStringLiteral("WaylandFrame"));
        // Title and size must be set before the TitleBar is built, since its constructor reads
        // both.
        setWindowTitle(content->windowTitle());
        setWindowIcon(content->windowIcon());
        setFixedSize(content->width(), content->height() + kBarHeight);
        (new TitleBar(this))->setGeometry(0, 0, width(), kBarHeight);

        // Read before the content moves to another window and requested again after it, so that
        // typing starts in the same child.
        QWidget* focus = content->focusWidget();
        content->setParent(this, Qt::Widget);
        content->move(0, kBarHeight);
        if (focus)
            focus->setFocus();
    }
};

} // namespace

void showwindow(QWidget* window) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        window->show();
        return;
    }
    auto* frame = new Frame(window);
    // The caller owns `window`: hand it back before the frame goes.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, [frame, window] {
        // With `window` as its context, the connection ends if the caller destroys that first.
        window->setParent(nullptr);
        delete frame;
    });
    frame->show();
}
