#include "patternpaste.h"

#include "patterntext.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <array>

namespace {

class PatternPaste : public QObject {
public:
    PatternPaste(std::array<QLineEdit*, 3> fields, MessageShower showmessage, QList<QAction*> more)
        : QObject(fields[0]), fields(fields), showmessage(std::move(showmessage)),
          more(std::move(more)), pastepattern(new QAction(QStringLiteral("粘贴位模式"), this)),
          pastebytes(new QAction(QStringLiteral("粘贴内存字节（小端）"), this)),
          pasteswapped(new QAction(QStringLiteral("粘贴寄存器（字交换）"), this)) {
        pastepattern->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
        pastepattern->setShortcutContext(Qt::WidgetShortcut);
        connect(pastepattern, &QAction::triggered, this,
                [this] { paste(tessarin::ByteOrder::written, tessarin::msgPatternPaste); });
        connect(pastebytes, &QAction::triggered, this,
                [this] { paste(tessarin::ByteOrder::memory, tessarin::msgBytesPaste); });
        connect(pasteswapped, &QAction::triggered, this, [this] {
            paste(tessarin::ByteOrder::wordswapped, tessarin::msgSwappedRegistersPaste);
        });
        for (QLineEdit* field : fields) {
            field->addAction(pastepattern); // so that its shortcut works in the field
            field->installEventFilter(this);
        }
    }

protected:
    // The field's standard menu, in the application's language, then ours.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ContextMenu)
            return false;
        auto* field = static_cast<QLineEdit*>(watched);
        QMenu* menu = createfieldmenu(field);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        menu->addAction(pastepattern);
        menu->addAction(pastebytes);
        menu->addAction(pasteswapped);
        if (!more.isEmpty()) {
            menu->addSeparator();
            menu->addActions(more);
        }
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }

private:
    void paste(tessarin::ByteOrder order, const tessarin::Message& refusal) {
        std::optional<QString> text = pastetext(fields[0], showmessage, refusal);
        if (!text)
            return;
        auto single = tessarin::readpattern(text->toStdU16String(), order);
        if (!single) {
            showpastemessage(fields[0], showmessage, refusal);
            return;
        }
        auto digits = single->digits();
        // As a paste would: each field keeps its own undo step.
        const std::u16string_view parts[] = {digits.signbit(), digits.exponentbits(),
                                             digits.fractionbits()};
        for (int i = 0; i < 3; ++i) {
            fields[i]->selectAll();
            fields[i]->insert(QString::fromUtf16(parts[i].data(), parts[i].size()));
        }
    }

    std::array<QLineEdit*, 3> fields;
    MessageShower showmessage;
    QList<QAction*> more;
    QAction* pastepattern;
    QAction* pastebytes;
    QAction* pasteswapped;
};

} // namespace

void addpatternpaste(QLineEdit* signbit, QLineEdit* exponentbits, QLineEdit* fractionbits,
                     MessageShower showmessage, QList<QAction*> more) {
    new PatternPaste({signbit, exponentbits, fractionbits}, std::move(showmessage),
                     std::move(more));
}
