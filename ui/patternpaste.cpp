#include "patternpaste.h"

#include "bitfields.h"
#include "conversion/messages.h"
#include "conversion/patterntext.h"
#include "registerorders.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include <functional>

namespace {

class PatternPaste : public QObject {
public:
    PatternPaste(BitFields* fields, MessageShower showmessage)
        : QObject(fields), fields(fields), showmessage(std::move(showmessage)) {
        auto* pastepattern =
            additem(QStringLiteral("粘贴位模式"), inorder(tessarin::RegisterOrder::bigendian),
                    tessarin::msgPatternPaste);
        additem(QStringLiteral("粘贴内存字节（小端）"), tessarin::readmemorybytes,
                tessarin::msgBytesPaste);
        additem(QStringLiteral("粘贴寄存器（字交换）"),
                inorder(tessarin::RegisterOrder::wordswapped), tessarin::msgSwappedRegistersPaste);
        pastepattern->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
        pastepattern->setShortcutContext(Qt::WidgetShortcut);
        for (QLineEdit* field : fields->fields())
            field->addAction(pastepattern); // so that its shortcut works in the field

        auto* submenu = new QMenu(QStringLiteral("按字序粘贴寄存器"), fields->fields()[0]);
        for (tessarin::RegisterOrder order : tessarin::allregisterorders) {
            auto* item = new QAction(ordercaption(order), this);
            connect(item, &QAction::triggered, this,
                    [this, order] { paste(inorder(order), tessarin::orderpastemessage(order)); });
            submenu->addAction(item);
        }
        items.append(submenu->menuAction());
    }

    const QList<QAction*>& menuitems() const { return items; }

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

    // An item that reads the clipboard with `read`.
    QAction* additem(const QString& caption, Reader read, const tessarin::Message& refusal) {
        auto* item = new QAction(caption, this);
        connect(item, &QAction::triggered, this,
                [this, read = std::move(read), &refusal] { paste(read, refusal); });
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
