#include "patternpaste.h"

#include "clipboardprobe.h"
#include "patterntext.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <array>

namespace {

// Far longer than a live owner takes to list its formats, and the only wait:
// the toolkit would wait 5 s for each of several requests.
constexpr std::chrono::milliseconds kClipboardWait{1000};

class PatternPaste : public QObject {
public:
    PatternPaste(std::array<QLineEdit*, 3> fields, MessageShower showmessage)
        : QObject(fields[0]), fields(fields), showmessage(std::move(showmessage)),
          pastepattern(new QAction(QStringLiteral("粘贴位模式"), this)),
          pastebytes(new QAction(QStringLiteral("粘贴内存字节（小端）"), this)) {
        pastepattern->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
        pastepattern->setShortcutContext(Qt::WidgetShortcut);
        connect(pastepattern, &QAction::triggered, this,
                [this] { paste(tessarin::ByteOrder::written, tessarin::msgPatternPaste); });
        connect(pastebytes, &QAction::triggered, this,
                [this] { paste(tessarin::ByteOrder::memory, tessarin::msgBytesPaste); });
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
        QMenu* menu = field->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        menu->addAction(pastepattern);
        menu->addAction(pastebytes);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }

private:
    void paste(tessarin::ByteOrder order, const tessarin::Message& refusal) {
        if (!clipboardanswers(kClipboardWait)) {
            showmessage(fields[0]->window(), msgClipboardSilent);
            return;
        }
        auto bits =
            tessarin::readpattern(QGuiApplication::clipboard()->text().toStdU16String(), order);
        if (!bits) {
            showmessage(fields[0]->window(), refusal);
            return;
        }
        QString digits = QString::number(*bits, 2).rightJustified(32, QLatin1Char('0'));
        // As a paste would: each field keeps its own undo step.
        const QString parts[] = {digits.left(1), digits.mid(1, 8), digits.right(23)};
        for (int i = 0; i < 3; ++i) {
            fields[i]->selectAll();
            fields[i]->insert(parts[i]);
        }
    }

    std::array<QLineEdit*, 3> fields;
    MessageShower showmessage;
    QAction* pastepattern;
    QAction* pastebytes;
};

} // namespace

void addpatternpaste(QLineEdit* signbit, QLineEdit* exponentbits, QLineEdit* fractionbits,
                     MessageShower showmessage) {
    new PatternPaste({signbit, exponentbits, fractionbits}, std::move(showmessage));
}
