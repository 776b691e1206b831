#include "application.h"

#include "accessibility.h"
#include "fonts.h"
#include "outputlabel.h"
#include "translations.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>

namespace {

// Runs what waited for the window's first paint once the window has
// painted and the toolkit has not painted it again for a moment: a window
// may be painted twice as it is mapped, and work done between the two would
// hold back the second.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(QWidget* window) : QObject(window) {
        quiet.setSingleShot(true);
        connect(&quiet, &QTimer::timeout, this, &FirstPaint::finish);
        window->installEventFilter(this);
        quiet.start(std::chrono::seconds(1)); // should it never be painted
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            quiet.start(std::chrono::milliseconds(100));
        return false;
    }

private:
    void finish() {
        finishfontsetup();
        deleteLater();
    }

    QTimer quiet;
};

} // namespace

void setupapplication() {
    QApplication::setApplicationName(QStringLiteral("Tessarin"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.tessarin.tessarin"));
    usechinesetexts();
    installwindowaccessibility();
    QAccessible::installFactory(OutputLabel::accessiblefactory);
    setapplicationfont();
}

void finishafterfirstpaint(QWidget* window) {
    new FirstPaint(window);
}
