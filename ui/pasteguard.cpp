#include "pasteguard.h"

#include "platform/platform.h"
#include "wholecharacters.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>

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
    // Moving the cursor would also drop the selection the paste is about to replace; in an empty
    // field it has nowhere to go.
    if (field->hasSelectedText() || field->text().isEmpty())
        return; // replacing a selection is a step of its own
    int cursor = field->cursorPosition();
    // Steps one place away and back: from 3 to 2 to 3, or from 0 to 1 to 0 at the start.
    field->setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
    field->setCursorPosition(cursor);
}

// `visible`, as wholepaste gave it, at the cursor or over the selection.
void insertwhole(QLineEdit* field, const QString& visible) {
    endundostep(field);
    field->insert(visible);
    endundostep(field);
}

// The field's text once an input method's commit is in: the selection
// replaced, then the characters the commit replaces around the cursor.
QString aftercommit(const QLineEdit* field, const QInputMethodEvent& commit) {
    QString text = field->text();
    qsizetype cursor = field->cursorPosition();
    if (field->hasSelectedText()) {
        text.remove(field->selectionStart(), field->selectionLength());
        cursor = field->selectionStart();
    }
    qsizetype from = std::clamp<qsizetype>(cursor + commit.replacementStart(), 0, text.size());
    qsizetype to = std::clamp<qsizetype>(from + commit.replacementLength(), from, text.size());
    return text.replace(from, to - from, commit.commitString());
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
        case QEvent::Drop:
            return drop(static_cast<QDropEvent*>(event));
        case QEvent::InputMethod:
            return commit(static_cast<QInputMethodEvent*>(event));
        default:
            return false;
        }
    }

private:
    // Where it falls, a drop is taken as a paste is. It reports a move only
    // where it took the text as it came: the source then deletes what it
    // dragged, and a refused or changed text would be lost.
    bool drop(QDropEvent* event) {
        const QMimeData* data = event->mimeData();
        if (!data || !data->hasText())
            return false; // the field's own answer: none
        const QString text = data->text();
        QDragLeaveEvent leave; // the caret the drag showed goes, as with the field's own drop
        QCoreApplication::sendEvent(field, &leave);
        field->deselect();
        field->setCursorPosition(field->cursorPositionAt(event->position().toPoint()));
        std::optional<QString> visible = wholepaste(field, text);
        if (!visible) {
            event->ignore();
            refuselater();
            return true;
        }
        insertwhole(field, *visible);
        if (*visible == text)
            event->acceptProposedAction();
        else if (event->possibleActions() & Qt::CopyAction) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
        } else {
            event->ignore(); // the source keeps it all
        }
        return true;
    }

    // An input method's commit is taken whole, as it shows, or refused whole;
    // what it is still composing stays as the input method has it.
    bool commit(QInputMethodEvent* event) {
        if (event->commitString().isEmpty() || fitswhole(field, aftercommit(field, *event)))
            return false; // the field's own handling
        QInputMethodEvent composing(event->preeditString(), event->attributes());
        QCoreApplication::sendEvent(field, &composing);
        refuselater();
        return true;
    }

    // The field's message, once the event that brought the text has been
    // answered: a drop's source and an input method wait for that answer.
    void refuselater() {
        QMetaObject::invokeMethod(
            field, [this] { showpastemessage(field, showmessage, toolongmessage(field)); },
            Qt::QueuedConnection);
    }

    QLineEdit* field;
    MessageShower showmessage;
};

} // namespace

void guardpastes(QLineEdit* field, MessageShower showmessage) {
    // Not leaked: the guard makes itself a child of the field and goes with it.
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
    insertwhole(field, *visible);
}

std::optional<QString> pastetext(QWidget* from, const MessageShower& showmessage,
                                 const tessarin::Message& toolong, QClipboard::Mode mode) {
    // Tested before the clipboard is read, so a press that arrives while a box is open costs no
    // wait.
    if (boxopen)
        return std::nullopt;
    platform::ClipboardText read = platform::clipboardtext(mode, kClipboardWait);
    // Both failures show their message here and return no value, so callers just stop and must not
    // report again.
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
    // Set before the call, because showmessage may run a modal loop that delivers further pastes
    // before it returns.
    boxopen = true;
    showmessage(from->window(), message);
    boxopen = false;
}
