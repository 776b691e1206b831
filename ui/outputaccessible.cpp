/*
 * Answers assistive tools by reading the output label at the time of the call, so no text or
 * selection is cached here that could go stale. The text calls work on the label's current string
 * and selection. The two geometry calls rebuild a text layout from the label's font, margins,
 * alignment and wrapping, then convert between layout, label and screen coordinates. The menu
 * action is handed back to the label through the event loop.
 */
#include "outputaccessible.h"

#include "outputlabel.h"

#include <QAccessibleWidget>
#include <QMetaObject>
#include <QTextLayout>
#include <algorithm>

namespace {

QString outputname() {
    return QStringLiteral("输出");
}

class OutputAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit OutputAccessible(OutputLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return label()->text().isEmpty() ? outputname() : label()->text();
        case QAccessible::Description: // details set on the label win
            return label()->accessibleDescription().isEmpty() ? outputname()
                                                              : label()->accessibleDescription();
        case QAccessible::Value:
            return label()->text();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.selectableText = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast matters: with two base classes the text interface sits at its own address
        // inside the object, and a void pointer can't adjust for that later.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Its menu, opened as its key opens it. Queued: the menu runs a loop of
    // its own, and the caller waits for this call to return.
    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << showMenuAction();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction())
            QMetaObject::invokeMethod(label(), &OutputLabel::showmenu, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == showMenuAction())
            return {OutputLabel::menukey().toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

    // Only index 0 can exist, since a label holds one selection; any other index, or no selection,
    // reports the empty range 0 to 0.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && label()->hasSelectedText()) {
            *start = label()->selectionStart();
            *end = *start + static_cast<int>(label()->selectedText().size());
        }
    }
    int selectionCount() const override { return label()->hasSelectedText() ? 1 : 0; }
    // Replaces the selection already there, as the label can't hold a second.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { label()->setSelection(0, 0); }
    void setSelection(int, int start, int end) override {
        // The label takes a start and a length: 2 to 5 becomes start 2, length 3. A reversed range
        // such as 5 to 3 is held at length 0 instead of going negative.
        label()->setSelection(start, std::max(0, end - start));
    }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}

    QString text(int start, int end) const override {
        // A negative end means up to the end of the text; otherwise end is exclusive, so 2 to 5
        // gives the characters at 2, 3 and 4.
        return label()->text().mid(start, end < 0 ? -1 : end - start);
    }
    int characterCount() const override { return static_cast<int>(label()->text().size()); }

    // In screen coordinates, laid out as the label lays out its plain text.
    QRect characterRect(int offset) const override {
        // An offset equal to the character count is past the last character and has no box.
        if (offset < 0 || offset >= characterCount())
            return {};
        QTextLayout layout(label()->text(), label()->font());
        QRect area = laidout(layout);
        QTextLine line = layout.lineForTextPosition(offset);
        if (!line.isValid())
            return {};
        qreal left = line.cursorToX(offset);
        qreal right = line.cursorToX(offset + 1);
        QRectF box(left, line.y(), right - left, line.height());
        // The line's box is relative to the text area, so it is moved by the area's corner first,
        // rounded outward to whole pixels, and only then mapped to the screen.
        return box.translated(area.topLeft())
            .toAlignedRect()
            .translated(label()->mapToGlobal(QPoint(0, 0)));
    }

    int offsetAtPoint(const QPoint& point) const override {
        QTextLayout layout(label()->text(), label()->font());
        // The reverse of characterRect: from screen to label, then to the text area, where the
        // first line starts at y 0.
        QPoint local = label()->mapFromGlobal(point) - laidout(layout).topLeft();
        for (int i = 0; i < layout.lineCount(); ++i) {
            QTextLine line = layout.lineAt(i);
            // The lower edge belongs to the next line, so a point on a boundary matches one line.
            // Points above the first line or below the last fall through to -1.
            if (local.y() >= line.y() && local.y() < line.y() + line.height())
                return line.xToCursor(local.x(), QTextLine::CursorOnCharacter);
        }
        return -1;
    }

    void scrollToSubstring(int, int) override {}
    // Reports one run without attributes, from the offset to the end of the text.
    QString attributes(int offset, int* start, int* end) const override {
        *start = std::max(0, offset);
        *end = characterCount();
        return {};
    }

private:
    OutputLabel* label() const { return static_cast<OutputLabel*>(widget()); }

    // Lays `layout` out in the label's text area and returns that area.
    QRect laidout(QTextLayout& layout) const {
        QRect area = label()->contentsRect().adjusted(label()->margin(), label()->margin(),
                                                      -label()->margin(), -label()->margin());
        QTextOption option(label()->alignment());
        option.setWrapMode(label()->wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                               : QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(area.width());
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
        return area;
    }
};

} // namespace

QAccessibleInterface* outputaccessible(OutputLabel* label) {
    return new OutputAccessible(label);
}
