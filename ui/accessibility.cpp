#include "accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

const char* const kWindowProperty = "tessarin-window";

// A plain top-level widget would be an unnamed client area, not a window.
QAccessibleInterface* windowfactory(const QString&, QObject* object) {
    if (object->property(kWindowProperty).toBool() && static_cast<QWidget*>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void installwindowaccessibility() {
    QAccessible::installFactory(windowfactory);
}

void describewindow(QWidget* window) {
    window->setProperty(kWindowProperty, true);
}
