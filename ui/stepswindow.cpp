/*
 * Builds a top-level text window once, then lets its owner refill and show it any number of times.
 * setsteps() replaces the whole text whether or not the window is visible, and open() only shows
 * and focuses, so the two work in either order. The close button and Esc both end in
 * QWidget::close(), which hides the window and keeps the object and its text for the next open().
 */
#include "stepswindow.h"

#include "accessibility.h"
#include "fonts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

StepsWindow::StepsWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("StepsWindow"));
    setWindowTitle(QStringLiteral("转换步骤"));
    describewindow(this);
    setFont(captionfont());

    view = new QPlainTextEdit(this);
    view->setObjectName(QStringLiteral("StepsText"));
    view->setAccessibleName(QStringLiteral("转换步骤"));
    view->setReadOnly(true);
    // Comes after setReadOnly(), which assigns these flags itself: in the other order keyboard
    // selection would be lost.
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view->setTabChangesFocus(true); // nothing to type: Tab goes on to the buttons
    // The fields' Song face: its half-width digits keep rows of bits aligned.
    QFont text = fieldfont();
    text.setPointSizeF(11);
    view->setFont(text);

    auto* copy = new QPushButton(QStringLiteral("全部复制"), this);
    copy->setObjectName(QStringLiteral("CopySteps"));
    auto* close = new QPushButton(QStringLiteral("关闭"), this);
    close->setObjectName(QStringLiteral("CloseSteps"));
    for (QPushButton* button : {copy, close})
        button->setAutoDefault(false);
    connect(copy, &QPushButton::clicked, this, &StepsWindow::copyall);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view);
    layout->addLayout(buttons);
    resize(620, 560);
}

void StepsWindow::setsteps(const QString& steps) {
    view->setPlainText(steps); // from the top: step 1 first
}

void StepsWindow::open() {
    show();
    raise();
    activateWindow();
    // Focus may still sit on a button from the last time; on the text, keys scroll and select at
    // once.
    view->setFocus();
}

void StepsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void StepsWindow::copyall() {
    QGuiApplication::clipboard()->setText(view->toPlainText());
}
