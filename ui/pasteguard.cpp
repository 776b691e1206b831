/*
 * Takes over a line edit's pastes by key, middle button and context menu and sends them through
 * one routine: read the clipboard with a bounded wait, cut the text to what the field can take,
 * and insert it as an undo step of its own. An event filter owned by the field catches the events
 * before the field does, and the replacement menu looks that filter up again to paste. Failed
 * reads end in a message box, guarded by one flag that all fields share.
 */
#include "pasteguard.h"

#include "platform/platform.h"
#include "wholecharacters.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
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
    // Moving the cursor would also drop the selection the paste is about to replace; in an empty
    // field it has nowhere to go.
    if (field->hasSelectedText() || field->text().isEmpty())
        return; // replacing a selection is a step of its own
    int cursor = field->cursorPosition();
    // Steps one place away and back: from 3 to 2 to 3, or from 0 to 1 to 0 at the start.
    field->setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
    field->setCursorPosition(cursor);
}

class PasteGuard final : public QObject {
public:
    PasteGuard(QLineEdit* field, MessageShower showmessage)
        : QObject(field), field(field), showmessage(std::move(showmessage)) {
        field->installEventFilter(this);
    }

    void paste(QClipboard::Mode mode) {
        const tessarin::Message& toolong = toolongmessage(field);
        std::optional<QString> text = pastetext(field, showmessage, toolong, mode);
        // No value means the read failed or a box is open, and any message has been shown by then.
        // Empty text still goes on when something is selected, because inserting it deletes the
        // selection.
        if (!text || (text->isEmpty() && !field->hasSelectedText()))
            return;
        std::optional<QString> visible = wholepaste(field, *text);
        // Refused text leaves the field and its undo history untouched.
        if (!visible) {
            showpastemessage(field, showmessage, toolong);
            return;
        }
        // One call before and one after, so neither earlier nor later typing merges with the
        // paste.
        endundostep(field);
        field->insert(*visible);
        endundostep(field);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // A read-only field keeps the toolkit's own handling, menu included.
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
            paste(primary ? QClipboard::Selection : QClipboard::Clipboard);
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton ||
                !QGuiApplication::clipboard()->supportsSelection())
                return false;
            // Deselecting first makes the text go in at the cursor instead of replacing the
            // selection. Returning true afterwards keeps the field from pasting a second time.
            field->deselect();
            paste(QClipboard::Selection);
            return true;
        case QEvent::ContextMenu: {
            QMenu* menu = createfieldmenu(field);
            // popup() returns at once, so the menu has to delete itself when it closes.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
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
    // Not leaked: the guard makes itself a child of the field and goes with it.
    new PasteGuard(field, std::move(showmessage));
}

// The items, texts, shortcuts, icons and states of the toolkit's own menu.
QMenu* createfieldmenu(QLineEdit* field) {
    auto* menu = new QMenu(field);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    auto add = [&](const char* source, QKeySequence::StandardKey key, const char* icon,
                   bool enabled, auto slot) {
        // The source strings are lookup keys in the toolkit's own translations, so changing their
        // wording loses the translation.
        QString text = QCoreApplication::translate("QLineEdit", source);
        if (key != QKeySequence::UnknownKey &&
            !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus))
            text += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
        QAction* action = menu->addAction(text);
        action->setObjectName(QLatin1String(icon));
        if (QIcon themed = QIcon::fromTheme(QLatin1String(icon)); !themed.isNull())
            action->setIcon(themed);
        action->setEnabled(enabled);
        QObject::connect(action, &QAction::triggered, field, slot);
    };
    const bool editable = !field->isReadOnly();
    // Cut and copy stay disabled in password-style echo modes, where the hidden text must not
    // reach the clipboard.
    const bool selected = field->hasSelectedText() && field->echoMode() == QLineEdit::Normal;
    if (editable) {
        add("&Undo", QKeySequence::Undo, "edit-undo", field->isUndoAvailable(), &QLineEdit::undo);
        add("&Redo", QKeySequence::Redo, "edit-redo", field->isRedoAvailable(), &QLineEdit::redo);
        menu->addSeparator();
        add("Cu&t", QKeySequence::Cut, "edit-cut", selected, &QLineEdit::cut);
    }
    add("&Copy", QKeySequence::Copy, "edit-copy", selected, &QLineEdit::copy);
    if (editable) {
        add("&Paste", QKeySequence::Paste, "edit-paste", true, [field] {
            // The guard is found by dynamic_cast, as it has no Q_OBJECT for qobject_cast to use. A
            // field without a guard falls back to the toolkit's paste.
            for (QObject* child : field->children())
                if (auto* guard = dynamic_cast<PasteGuard*>(child))
                    return guard->paste(QClipboard::Clipboard);
            field->paste();
        });
        add("Delete", QKeySequence::UnknownKey, "edit-delete", field->hasSelectedText(), [field] {
            // Checked again on triggering: without a selection, del() would remove the character
            // after the cursor.
            if (field->hasSelectedText())
                field->del();
        });
    }
    menu->addSeparator();
    add("Select All", QKeySequence::SelectAll, "select-all",
        !field->text().isEmpty() && field->selectedText() != field->text(), &QLineEdit::selectAll);
    return menu;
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
