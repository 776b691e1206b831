#include "patternpaste.h"

#include "bitfields.h"
#include "conversion/messages.h"
#include "conversion/patterntext.h"
#include "wordorders.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace {

class PatternPaste : public QObject {
public:
    PatternPaste(BitFields* fields, MessageShower showmessage)
        : QObject(fields), fields(fields), showmessage(std::move(showmessage)) {
        auto* pastepattern = additem(QStringLiteral("粘贴位模式"), tessarin::ByteOrder::written,
                                     tessarin::msgPatternPaste);
        additem(QStringLiteral("粘贴内存字节（小端）"), tessarin::ByteOrder::memory,
                tessarin::msgBytesPaste);
        additem(QStringLiteral("粘贴寄存器（字交换）"), tessarin::ByteOrder::wordswapped,
                tessarin::msgSwappedRegistersPaste);
        pastepattern->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
        pastepattern->setShortcutContext(Qt::WidgetShortcut);
        for (QLineEdit* field : fields->fields())
            field->addAction(pastepattern); // so that its shortcut works in the field

        auto* inorder = new QMenu(QStringLiteral("按字序粘贴寄存器"), fields->fields()[0]);
        for (tessarin::WordOrder order : tessarin::allwordorders) {
            auto* item = new QAction(wordordercaption(order), this);
            connect(item, &QAction::triggered, this,
                    [this, order] { paste(order, tessarin::orderpastemessage(order)); });
            inorder->addAction(item);
        }
        items.append(inorder->menuAction());
    }

    const QList<QAction*>& menuitems() const { return items; }

private:
    // `order` a ByteOrder or a WordOrder, as readpattern takes them.
    template <typename Order> void paste(Order order, const tessarin::Message& refusal) {
        std::optional<QString> text = pastetext(fields->fields()[0], showmessage, refusal);
        if (!text)
            return;
        auto single = tessarin::readpattern(text->toStdU16String(), order);
        if (!single) {
            showpastemessage(fields->fields()[0], showmessage, refusal);
            return;
        }
        fields->write(*single);
    }

    // An item that reads the clipboard as a pattern in `order`.
    QAction* additem(const QString& caption, tessarin::ByteOrder order,
                     const tessarin::Message& refusal) {
        auto* item = new QAction(caption, this);
        connect(item, &QAction::triggered, this,
                [this, order, &refusal] { paste(order, refusal); });
        items.append(item);
        return item;
    }

    BitFields* fields;
    MessageShower showmessage;
    QList<QAction*> items;
};

} // namespace

QList<QAction*> addpatternpaste(BitFields* fields, MessageShower showmessage) {
    return (new PatternPaste(fields, std::move(showmessage)))->menuitems();
}
