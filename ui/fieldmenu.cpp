#include "fieldmenu.h"

#include "pasteguard.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <functional>

namespace {

// An item as the toolkit's own menu has it: its text in the application's
// language, the key after a tab, the themed icon.
QAction* additem(QMenu* menu, const char* source, QKeySequence::StandardKey key, const char* icon,
                 bool enabled, std::function<void()> triggered) {
    QString text = QCoreApplication::translate("QLineEdit", source);
    if (key != QKeySequence::UnknownKey &&
        !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus))
        text += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(icon));
    if (QIcon themed = QIcon::fromTheme(QLatin1String(icon)); !themed.isNull())
        action->setIcon(themed);
    action->setEnabled(enabled);
    QObject::connect(action, &QAction::triggered, menu, std::move(triggered));
    return action;
}

} // namespace

FieldMenu::FieldMenu(QLineEdit* field, MessageShower showmessage, EditHistory* history)
    : QObject(field), field(field), showmessage(std::move(showmessage)), history(history) {
    field->installEventFilter(this);
}

void FieldMenu::addsection(const QList<QAction*>& items) {
    sections.append(items);
}

QMenu* FieldMenu::create() const {
    auto* menu = new QMenu(field);
    QLineEdit* edit = field;
    const bool editable = !edit->isReadOnly();
    const bool selected = edit->hasSelectedText() && edit->echoMode() == QLineEdit::Normal;
    if (editable) {
        // The field's own typing first, then the larger edits.
        bool own = edit->isUndoAvailable();
        additem(menu, "&Undo", QKeySequence::Undo, "edit-undo",
                own || (history && history->canundo()), [edit, own, history = history] {
                    if (own)
                        edit->undo();
                    else
                        history->undo();
                });
        own = edit->isRedoAvailable();
        additem(menu, "&Redo", QKeySequence::Redo, "edit-redo",
                own || (history && history->canredo()), [edit, own, history = history] {
                    if (own)
                        edit->redo();
                    else
                        history->redo();
                });
        menu->addSeparator();
        additem(menu, "Cu&t", QKeySequence::Cut, "edit-cut", selected, [edit] { edit->cut(); });
    }
    additem(menu, "&Copy", QKeySequence::Copy, "edit-copy", selected, [edit] { edit->copy(); });
    if (editable) {
        additem(menu, "&Paste", QKeySequence::Paste, "edit-paste", true,
                [edit, showmessage = showmessage] { pasteinto(edit, showmessage); });
        additem(menu, "Delete", QKeySequence::UnknownKey, "edit-delete", edit->hasSelectedText(),
                [edit] {
                    if (edit->hasSelectedText())
                        edit->del();
                });
    }
    menu->addSeparator();
    additem(menu, "Select All", QKeySequence::SelectAll, "select-all",
            !edit->text().isEmpty() && edit->selectedText() != edit->text(),
            [edit] { edit->selectAll(); });
    for (const QList<QAction*>& section : sections) {
        menu->addSeparator();
        menu->addActions(section);
    }
    return menu;
}

bool FieldMenu::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::ContextMenu)
        return false;
    QMenu* menu = create();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
}
