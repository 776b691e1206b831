/*
 * Turns a Return or Enter press on a button into a click, through an event filter the button owns
 * as its child.
 */
#include "keyboard.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace {

class ReturnPresses final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Keypad Enter carries KeypadModifier, so that bit is ignored; with Ctrl, Alt or Shift
        // held the key passes on.
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        // A held key presses once: its repeats would open box after box.
        if (!key->isAutoRepeat())
            static_cast<QAbstractButton*>(watched)->click();
        return true;
    }
};

} // namespace

void pressonreturn(QAbstractButton* button) {
    button->installEventFilter(new ReturnPresses(button));
}
