#include "patternpaste.h"

#include "bitfields.h"
#include "conversion/messages.h"
#include "conversion/patterntext.h"
#include "registerorders.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <functional>

namespace {

class PatternPaste : public QObject {
public:
    PatternPaste(BitFields* fields, MessageShower showmessage, QList<QAction*> more,
                 QAction* compareorders)
        : QObject(fields), fields(fields), showmessage(std::move(showmessage)),
          more(std::move(more)), compareorders(compareorders),
          pastepattern(new QAction(QStringLiteral("粘贴位模式"), this)),
          pastebytes(new QAction(QStringLiteral("粘贴内存字节（小端）"), this)),
          pasteswapped(new QAction(QStringLiteral("粘贴寄存器（字交换）"), this)) {
        pastepattern->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
        pastepattern->setShortcutContext(Qt::WidgetShortcut);
        connect(pastepattern, &QAction::triggered, this, [this] {
            paste(inorder(tessarin::RegisterOrder::bigendian), tessarin::msgPatternPaste);
        });
        connect(pastebytes, &QAction::triggered, this,
                [this] { paste(tessarin::readmemorybytes, tessarin::msgBytesPaste); });
        connect(pasteswapped, &QAction::triggered, this, [this] {
            paste(inorder(tessarin::RegisterOrder::wordswapped),
                  tessarin::msgSwappedRegistersPaste);
        });
        for (tessarin::RegisterOrder order : tessarin::allregisterorders) {
            auto* item = new QAction(ordercaption(order), this);
            connect(item, &QAction::triggered, this,
                    [this, order] { paste(inorder(order), tessarin::orderpastemessage(order)); });
            pasteinorder.append(item);
        }
        for (QLineEdit* field : fields->fields()) {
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
        menu->addMenu(QStringLiteral("按字序粘贴寄存器"))->addActions(pasteinorder);
        if (compareorders)
            menu->addAction(compareorders);
        if (!more.isEmpty()) {
            menu->addSeparator();
            menu->addActions(more);
        }
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }

private:
    using Reader = std::function<std::optional<tessarin::Single>(std::u16string_view)>;

    static Reader inorder(tessarin::RegisterOrder order) {
        return [order](std::u16string_view text) { return tessarin::readpattern(text, order); };
    }

    void paste(const Reader& read, const tessarin::Message& refusal) {
        std::optional<QString> text = pastetext(fields->fields()[0], showmessage, refusal);
        if (!text)
            return;
        auto single = read(text->toStdU16String());
        if (!single) {
            showpastemessage(fields->fields()[0], showmessage, refusal);
            return;
        }
        fields->write(*single);
    }

    BitFields* fields;
    MessageShower showmessage;
    QList<QAction*> more;
    QAction* compareorders;
    QAction* pastepattern;
    QAction* pastebytes;
    QAction* pasteswapped;
    QList<QAction*> pasteinorder; // ABCD, CDAB, BADC, DCBA
};

} // namespace

void addpatternpaste(BitFields* fields, MessageShower showmessage, QList<QAction*> more,
                     QAction* compareorders) {
    new PatternPaste(fields, std::move(showmessage), std::move(more), compareorders);
}
