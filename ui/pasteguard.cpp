#include "pasteguard.h"

#include "platform/platform.h"
#include "wholecharacters.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// Far longer than a live owner takes to answer, even a slow one, and the only
// wait: the toolkit would wait 5 s for each of several requests.
constexpr std::chrono::milliseconds kClipboardWait{1000};

// While a paste's box is open its modal loop runs, and presses queued during
// the wait come in: they show no second box.
bool boxopen = false;

// As the toolkit's own paste, one undo step of its own: a move of the cursor
// ends the step before it (the only way the public interface offers).
void endundostep(QLineEdit* field) {
    if (field->hasSelectedText() || field->text().isEmpty())
        return; // replacing a selection is a step of its own
    int cursor = field->cursorPosition();
    field->setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
    field->setCursorPosition(cursor);
}

class PasteGuard final : public QObject {
public:
    PasteGuard(QLineEdit* field, MessageShower showmessage)
        : QObject(field), field(field), showmessage(std::move(showmessage)) {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (field->isReadOnly())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!key->matches(QKeySequence::Paste))
                return false;
            // Ctrl+Shift+Insert pastes the primary selection where there is one.
            bool primary = key->key() == Qt::Key_Insert &&
                           key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                           QGuiApplication::clipboard()->supportsSelection();
            pasteinto(field, showmessage, primary ? QClipboard::Selection : QClipboard::Clipboard);
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton ||
                !QGuiApplication::clipboard()->supportsSelection())
                return false;
            field->deselect();
            pasteinto(field, showmessage, QClipboard::Selection);
            return true;
        default:
            return false;
        }
    }

private:
    QLineEdit* field;
    MessageShower showmessage;
};

} // namespace

void guardpastes(QLineEdit* field, MessageShower showmessage) {
    new PasteGuard(field, std::move(showmessage));
}

void pasteinto(QLineEdit* field, const MessageShower& showmessage, QClipboard::Mode mode) {
    const tessarin::Message& toolong = toolongmessage(field);
    std::optional<QString> text = pastetext(field, showmessage, toolong, mode);
    if (!text || (text->isEmpty() && !field->hasSelectedText()))
        return;
    std::optional<QString> visible = wholepaste(field, *text);
    if (!visible) {
        showpastemessage(field, showmessage, toolong);
        return;
    }
    endundostep(field);
    field->insert(*visible);
    endundostep(field);
}

std::optional<QString> pastetext(QWidget* from, const MessageShower& showmessage,
                                 const tessarin::Message& toolong, QClipboard::Mode mode) {
    if (boxopen)
        return std::nullopt;
    platform::ClipboardText read = platform::clipboardtext(mode, kClipboardWait);
    switch (read.outcome) {
    case platform::ClipboardText::Outcome::text:
        return read.text;
    case platform::ClipboardText::Outcome::toolong:
        showpastemessage(from, showmessage, toolong);
        break;
    case platform::ClipboardText::Outcome::silent:
        showpastemessage(from, showmessage, tessarin::msgClipboardSilent);
        break;
    }
    return std::nullopt;
}

void showpastemessage(QWidget* from, const MessageShower& showmessage,
                      const tessarin::Message& message) {
    if (boxopen)
        return;
    boxopen = true;
    showmessage(from->window(), message);
    boxopen = false;
}
