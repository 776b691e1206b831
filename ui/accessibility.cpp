#include "accessibility.h"

#include "platform/platform.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace {

const char* const kWindowProperty = "tessarin-window";

// A plain top-level widget would be an unnamed client area, not a window.
QAccessibleInterface* windowfactory(const QString&, QObject* object) {
    if (object->property(kWindowProperty).toBool() && static_cast<QWidget*>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

// The toolkit keeps one accessible item per action, tied to the first menu
// that showed it. A context menu is made anew for each popup while its
// actions live on (the output's items, a bit field's pattern items), so once
// that first menu is gone the item is invalid: every later menu would be
// announced with nameless items, or not at all. Each menu, as it shows,
// drops the items left from earlier menus, and its own are made afresh.
class FreshMenuItems : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && QAccessible::isActive())
            if (auto* menu = qobject_cast<QMenu*>(watched))
                for (QAction* action : menu->actions())
                    if (QAccessibleInterface* item = QAccessible::queryAccessibleInterface(action))
                        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
        return false;
    }
};

// Shift+F10 opens the focused control's menu, as the menu key does, where the
// platform does not do so itself.
class ShiftF10 : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        QWidget* focus = QApplication::focusWidget();
        if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier || !focus)
            return false;
        const QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
        QCoreApplication::sendEvent(focus, &menu);
        return true;
    }
};

} // namespace

void installwindowaccessibility() {
    QAccessible::installFactory(windowfactory);
    qApp->installEventFilter(new FreshMenuItems(qApp));
    if (!platform::opensmenuonshiftf10())
        qApp->installEventFilter(new ShiftF10(qApp));
}

void describewindow(QWidget* window) {
    window->setProperty(kWindowProperty, true);
}
