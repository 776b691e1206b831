/*
 * Gives frameless windows a drawn title bar in one of two ways. showinframe moves the content into
 * a taller Frame below the bar, while addtitlebar makes room inside a dialog's own top margin.
 * Either way TitleBar is a child of the top-level window and watches it through an event filter,
 * and it leaves closing to that window and moving to the platform.
 */
#include "waylandframe.h"

#include "accessibility.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

namespace {

// Both the bar's height and the room that Frame and addtitlebar reserve for it.
constexpr int kBarHeight = 30;
constexpr int kButtonSize = 22;
constexpr int kEdge = 4;

// Spans the top of its window, following the window's width.
class TitleBar final : public QWidget {
public:
    explicit TitleBar(QWidget* window) : QWidget(window), close(new QToolButton(this)) {
        setObjectName(QStringLiteral("TitleBar"));
        close->setObjectName(QStringLiteral("CloseButton"));
        close->setAccessibleName(QStringLiteral("关闭"));
        close->setToolTip(QStringLiteral("关闭"));
        close->setAutoRaise(true);
        close->setFocusPolicy(Qt::NoFocus); // the window's tab order stays its own
        close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
        connect(close, &QToolButton::clicked, window, &QWidget::close);
        window->installEventFilter(this);
        // Places the bar at once, since a window that already has its size may send no further
        // resize.
        follow();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            follow();
        else if (event->type() == QEvent::WindowTitleChange)
            update();
        // Only observes: the window still handles its own events.
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(0, height() - 1, width(), height() - 1);
        const int iconsize = 16;
        window()->windowIcon().paint(&painter, kEdge + 4, (height() - iconsize) / 2, iconsize,
                                     iconsize);
        painter.setPen(palette().color(QPalette::WindowText));
        // The icon covers 8 to 24, so text starts at 28 and stops 30 short of the right edge,
        // clear of the button. A 400 wide bar leaves 342, and the title is centred in that, not in
        // the bar.
        QRect room = rect().adjusted(kEdge + iconsize + 8, 0, -(kEdge + kButtonSize + 4), 0);
        painter.drawText(
            room, Qt::AlignCenter,
            fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, room.width()));
    }

    // The compositor moves the window; a fixed-size window has no edges to drag.
    void mousePressEvent(QMouseEvent*) override {
        // Null until the window has its native handle.
        if (QWindow* handle = window()->windowHandle())
            handle->startSystemMove();
    }

private:
    void follow() {
        setGeometry(0, 0, parentWidget()->width(), kBarHeight);
        // In a 400 wide bar the button sits at x = 400 - 4 - 22 = 374 and y = (30 - 22) / 2 = 4,
        // the same gap above, below and to the right.
        close->setGeometry(width() - kEdge - kButtonSize, (kBarHeight - kButtonSize) / 2,
                           kButtonSize, kButtonSize);
        // Keeps the bar above sibling widgets.
        raise();
    }

    QToolButton* close;
};

class Frame final : public QWidget {
public:
    explicit Frame(QWidget* content) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
        setObjectName(QStringLiteral("Frame"));
        setWindowTitle(content->windowTitle());
        setWindowIcon(content->windowIcon());
        describewindow(this);
        // Content of 400 by 300 gives a frame of 400 by 330, so the content must have its final
        // size by now.
        setFixedSize(content->width(), content->height() + kBarHeight);
        new TitleBar(this);

        // Noted before the reparenting, which can lose the focus, and restored after it.
        QWidget* focus = content->focusWidget();
        content->setParent(this, Qt::Widget);
        content->move(0, kBarHeight);
        if (focus)
            focus->setFocus();
    }
};

} // namespace

void showinframe(QWidget* window) {
    auto* frame = new Frame(window);
    // The caller owns `window`: hand it back before the frame goes.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, [frame, window] {
        // A parent deletes its children, so this must come before the delete.
        window->setParent(nullptr);
        delete frame;
    });
    frame->show();
}

void addtitlebar(QWidget* dialog) {
    dialog->setWindowFlag(Qt::FramelessWindowHint);
    // The layout keeps within these margins and the bar is placed outside the layout: a top margin
    // of 10 becomes 40, with the bar in the first 30.
    QMargins margins = dialog->contentsMargins();
    margins.setTop(margins.top() + kBarHeight);
    dialog->setContentsMargins(margins);
    new TitleBar(dialog);
}
