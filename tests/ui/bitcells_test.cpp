// The banner's live bit cells and the bit fields' next and previous single,
// offscreen: what the cells show and do, and where a step exists.
#include "bitcells.h"
#include "form1fixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using tessarin::Single;

namespace {

QStringList fieldsof(std::uint32_t bits) {
    QString digits = QString::number(bits, 2).rightJustified(32, QLatin1Char('0'));
    return {digits.left(1), digits.mid(1, 8), digits.mid(9)};
}

QString hexof(std::uint32_t bits) {
    return "0x" + QString::number(bits, 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

class Cells : public Form1Test {
protected:
    void undo(const char* name) { key(name, Qt::Key_Z); }
    void redo(const char* name) { key(name, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

    BitCells* banner() { return get<BitCells>("Picture1"); }
    // The output's details, as its tooltip and assistive tools give them.
    QString details() {
        return QAccessible::queryAccessibleInterface(label2())->text(QAccessible::Description);
    }
    QString copiedhex() { return copied("复制十六进制"); }
    void clickcell(int bit) {
        QTest::mouseClick(banner(), Qt::LeftButton, {}, BitCells::cell(bit).center().toPoint());
    }
    QString description() {
        return QAccessible::queryAccessibleInterface(banner())->text(QAccessible::Description);
    }
    // The centre pixel of each cell: the banner's background for an outlined
    // or empty cell, a field colour for a filled one.
    std::vector<bool> filled() {
        QImage picture = banner()->grab().toImage();
        QRgb ground = picture.pixel(284, 79);
        std::vector<bool> cells;
        for (int bit = 31; bit >= 0; --bit)
            cells.push_back(picture.pixel(BitCells::cell(bit).center().toPoint()) != ground);
        return cells;
    }
    std::vector<bool> filledof(std::uint32_t bits) {
        std::vector<bool> cells;
        for (int bit = 31; bit >= 0; --bit)
            cells.push_back((bits >> bit & 1u) != 0);
        return cells;
    }
};

} // namespace

TEST_F(Cells, FollowEveryChangeOfTheBitFields) {
    const std::vector<bool> none(32, false);
    EXPECT_EQ(banner()->shown(), std::nullopt);
    EXPECT_EQ(filled(), none);
    EXPECT_TRUE(description().startsWith("无完整位模式")) << description().toStdString();
    EXPECT_EQ(banner()->accessibleName(), "Tessarin");

    edit("Text1")->setText("+");
    edit("Text2")->setText("3.14159");
    edit("Text3")->setText("0");
    click("Command2"); // 二进制
    EXPECT_EQ(banner()->shown(), Single(0x40490FD0));
    EXPECT_EQ(filled(), filledof(0x40490FD0));
    EXPECT_EQ(description(), "位模式 0 10000000 10010010000111111010000（0x40490FD0）");

    // One digit short, then typed back, then undone: empty, full, empty.
    QTest::keyClick(edit("Text6"), Qt::Key_Backspace);
    EXPECT_EQ(banner()->shown(), std::nullopt);
    EXPECT_EQ(filled(), none);
    QTest::keyClicks(edit("Text6"), "1");
    EXPECT_EQ(banner()->shown(), Single(0x40490FD1));
    edit("Text6")->undo();
    EXPECT_EQ(banner()->shown(), std::nullopt);

    // Full-width digits are digits, but for the sign bit, which the decoder
    // reads as "0" or "1" only; anything else is no pattern.
    setbits({"1", QStringLiteral("０１１１１１１１"), QString(23, u'0')});
    EXPECT_EQ(banner()->shown(), Single(0xBF800000));
    EXPECT_EQ(filled(), filledof(0xBF800000));
    setbits({QStringLiteral("１"), "01111111", QString(23, u'0')});
    EXPECT_EQ(banner()->shown(), std::nullopt);
    setbits({"1", "0111111a", QString(23, u'0')});
    EXPECT_EQ(banner()->shown(), std::nullopt);

    setbits(fieldsof(0x40490FD0));
    click("Command3"); // 清空
    EXPECT_EQ(banner()->shown(), std::nullopt);
    EXPECT_EQ(filled(), none);
}

TEST_F(Cells, AClickFlipsItsBitAsOneEditAndConverts) {
    struct Case {
        int bit;
        const char* field;
        const char* flipped; // the field's text after the click
        const char* output;
    } cases[] = {
        {31, "Text4", "1", "-3.14159"},
        {30, "Text5", "00000000", "+6.709664E-39"},
        {23, "Text5", "10000001", "+6.28318"},
        {0, "Text6", "10010010000111111010001", "+3.14159"}, // one unit in the last place
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bit);
        setbits(fieldsof(0x40490FD0));
        const QString before = edit(c.field)->text();
        clickcell(c.bit);
        EXPECT_EQ(edit(c.field)->text(), c.flipped);
        EXPECT_EQ(output(), c.output);
        EXPECT_EQ(banner()->shown(), Single(0x40490FD0 ^ 1u << c.bit));
        const QString hex = QString("0x%1").arg(0x40490FD0 ^ 1u << c.bit, 8, 16, QChar('0'));
        EXPECT_TRUE(label2()->toolTip().contains(hex, Qt::CaseInsensitive))
            << "the details of the flipped pattern";
        undo(c.field);
        EXPECT_EQ(edit(c.field)->text(), before);
        EXPECT_EQ(banner()->shown(), Single(0x40490FD0));
    }
    // A full-width field keeps its other digits as typed.
    setbits({"0", "10000000", QStringLiteral("１００１００１００００１１１１１１０１００００")});
    clickcell(22);
    EXPECT_EQ(edit("Text6")->text(),
              QStringLiteral("0００１００１００００１１１１１１０１００００"));
    EXPECT_TRUE(shown.empty());
}

// The banner, stepping and 十进制 agree on what a whole pattern is: where the
// cells show one, a click flips its bit and converts without a Message; where
// 十进制 refuses the fields, the cells show none and a click does nothing.
TEST_F(Cells, TheCellsShowAPatternExactlyWhereTheDecoderReadsOne) {
    const QString fullwidth = QStringLiteral("１００００００００");
    const QStringList cases[] = {
        {"0", fullwidth.left(8), QString(23, u'0')},                        // +2
        {"1", fullwidth.left(8), QStringLiteral("１") + QString(22, u'0')}, // -3
        {QStringLiteral("０"), fullwidth.left(8), QString(23, u'0')},       // a full-width sign bit
        {QStringLiteral("１"), "10000000", QString(23, u'0')},
    };
    for (const QStringList& texts : cases) {
        SCOPED_TRACE(texts.join('|').toStdString());
        setbits(texts);
        label2()->setText("(before)");
        std::optional<Single> pattern = banner()->shown();
        for (int bit : {31, 30, 0}) {
            shown.clear();
            setbits(texts);
            clickcell(bit);
            if (pattern) {
                EXPECT_TRUE(shown.empty()) << bit;
                EXPECT_EQ(banner()->shown(), Single(pattern->bits() ^ 1u << bit));
                EXPECT_TRUE(details().contains(hexof(pattern->bits() ^ 1u << bit)));
            } else {
                EXPECT_EQ(bitfields(), texts);
                EXPECT_EQ(output(), "(before)");
            }
        }
        shown.clear();
        setbits(texts);
        click("Command1");
        EXPECT_EQ(shown.empty(), pattern.has_value()) << "十进制 reads what the cells show";
    }
}

// Only the left button flips: a right click is for menus, a middle one for pasting.
TEST_F(Cells, OtherButtonsFlipNothing) {
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        setbits(fieldsof(0x40490FD0));
        label2()->setText("(before)");
        for (int bit : {31, 27, 11, 0})
            QTest::mouseClick(banner(), button, {}, BitCells::cell(bit).center().toPoint());
        EXPECT_EQ(bitfields(), fieldsof(0x40490FD0)) << button;
        EXPECT_EQ(output(), "(before)");
    }
    EXPECT_TRUE(shown.empty());
}

TEST_F(Cells, AClickWithoutACompletePatternChangesNothing) {
    const QStringList incomplete[] = {
        {"", "", ""},
        {"0", "1000000", "10010010000111111010000"},
        {"2", "10000000", "10010010000111111010000"},
        {"0", "10000000", "1001001000011111101000 "},
    };
    click("Command3");
    for (const QStringList& texts : incomplete) {
        SCOPED_TRACE(texts.join('|').toStdString());
        setbits(texts);
        for (int bit : {31, 27, 11, 0})
            clickcell(bit);
        EXPECT_EQ(bitfields(), texts);
        EXPECT_EQ(output(), "");
        EXPECT_FALSE(edit("Text6")->isUndoAvailable());
    }
    // Beside the cells, nothing either.
    setbits(fieldsof(0x40490FD0));
    QTest::mouseClick(banner(), Qt::LeftButton, {}, QPoint(150, 20));
    EXPECT_EQ(bitfields(), fieldsof(0x40490FD0));
    EXPECT_TRUE(shown.empty());
}

TEST_F(Cells, HoveringACellNamesItsBitFieldAndWeight) {
    const std::pair<int, const char*> cases[] = {
        {31, "第 31 位 · 符号位"},     {30, "第 30 位 · 阶码位 2^7"},
        {23, "第 23 位 · 阶码位 2^0"}, {22, "第 22 位 · 尾数位 2^-1"},
        {0, "第 0 位 · 尾数位 2^-23"},
    };
    for (auto [bit, name] : cases) {
        QPoint at = BitCells::cell(bit).center().toPoint();
        QHelpEvent hover(QEvent::ToolTip, at, banner()->mapToGlobal(at));
        QApplication::sendEvent(banner(), &hover);
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8(name));
    }
}

// IEEE 754 nextUp and nextDown at every kind of boundary, by key and by menu.
TEST_F(Cells, StepsToTheNeighbourWhereOneExists) {
    constexpr std::uint32_t none = 0xFFFFFFFF; // no neighbour: disabled
    struct Case {
        std::uint32_t from, up, down;
    } cases[] = {
        {0x00000000, 0x00000001, 0x80000001}, // +0: either way the smallest subnormal
        {0x80000000, 0x00000001, 0x80000001}, // -0 likewise
        {0x007FFFFF, 0x00800000, 0x007FFFFE}, // largest subnormal to smallest normal
        {0x3F800000, 0x3F800001, 0x3F7FFFFF}, // 1 across a binade edge
        {0xBF800000, 0xBF7FFFFF, 0xBF800001}, // -1: up is toward zero
        {0x7F7FFFFF, 0x7F800000, 0x7F7FFFFE}, // largest finite up to +Infinity
        {0x7F800000, none, 0x7F7FFFFF},       // nothing above +Infinity
        {0xFF800000, 0xFF7FFFFF, none},       // nothing below -Infinity
        {0x7FC00000, none, none},             // NaN does not step
        {0xFFFFFFFF, none, none},
    };
    for (const Case& c : cases) {
        for (bool up : {true, false}) {
            SCOPED_TRACE(QString("%1 %2").arg(c.from, 8, 16).arg(up ? "up" : "down").toStdString());
            std::uint32_t to = up ? c.up : c.down;
            for (const char* name : {"Text4", "Text5", "Text6"}) {
                setbits(fieldsof(c.from));
                label2()->setText("(before)");
                QAction* item = menuitem(edit(name), up ? "下一个浮点数" : "上一个浮点数");
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->isEnabled(), to != none);
                key(name, up ? Qt::Key_Up : Qt::Key_Down);
                EXPECT_EQ(bitfields(), fieldsof(to == none ? c.from : to)) << name;
                if (to == none)
                    EXPECT_EQ(output(), "(before)");
                else
                    EXPECT_NE(output(), "(before)"); // converted, as 十进制 would
            }
        }
    }
    EXPECT_TRUE(shown.empty());
}

TEST_F(Cells, AStepWritesTheOutput) {
    setbits(fieldsof(0x7F7FFFFF));
    menuitem(edit("Text6"), "下一个浮点数")->trigger();
    EXPECT_EQ(bitfields(), fieldsof(0x7F800000));
    EXPECT_EQ(output(), "+Infinity");

    setbits(fieldsof(0x00000000));
    key("Text5", Qt::Key_Up);
    EXPECT_EQ(output(), "+1.401298E-45");
}

// A step, a flip and a paste each change the pattern as one edit: one Ctrl+Z
// in any bit field brings the whole pattern before it back, and converts it
// again, so that the output and its details describe what the fields hold.
TEST_F(Cells, OneUndoInAnyBitFieldTakesBackAWholeEdit) {
    const std::function<void()> edits[] = {
        [this] { key("Text6", Qt::Key_Up); }, // 0x3F7FFFFF to 0x3F800000: all three change
        [this] { clickcell(30); },            // the exponent's top bit
        [this] {                              // a paste of another pattern
            QGuiApplication::clipboard()->setText("0xC0490FD0");
            key("Text4", Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        },
    };
    const std::uint32_t after[] = {0x3F800000, 0x7F7FFFFF, 0xC0490FD0};
    for (int e = 0; e < 3; ++e)
        for (const char* name : {"Text4", "Text5", "Text6"}) {
            SCOPED_TRACE(QString("edit %1, undone in %2").arg(e).arg(name).toStdString());
            click("Command3");
            setbits(fieldsof(0x3F7FFFFF));
            click("Command1");
            const QString before = output();
            edits[e]();
            EXPECT_EQ(bitfields(), fieldsof(after[e]));
            undo(name);
            EXPECT_EQ(bitfields(), fieldsof(0x3F7FFFFF));
            EXPECT_EQ(banner()->shown(), Single(0x3F7FFFFF));
            EXPECT_EQ(output(), before);
            EXPECT_TRUE(details().contains("0x3F7FFFFF")) << details().toStdString();
            EXPECT_EQ(copiedhex(), "0x3F7FFFFF");
            redo(name);
            EXPECT_EQ(bitfields(), fieldsof(after[e]));
            EXPECT_TRUE(details().contains(hexof(after[e]))) << details().toStdString();
            undo(name);
            undo(name); // nothing further back than the typed pattern
            EXPECT_EQ(bitfields(), fieldsof(0x3F7FFFFF));
        }
    EXPECT_TRUE(shown.empty());
}

// The fields' menus offer the same: 撤销 and 重做 take the whole edit.
TEST_F(Cells, TheMenuUndoItemsTakeTheWholeEdit) {
    for (const char* name : {"Text4", "Text5", "Text6"}) {
        SCOPED_TRACE(name);
        setbits(fieldsof(0x3F7FFFFF));
        menuitem(edit("Text6"), "下一个浮点数")->trigger();
        QAction* undoitem = menuitem(edit(name), "撤销");
        ASSERT_NE(undoitem, nullptr);
        EXPECT_TRUE(undoitem->isEnabled());
        undoitem->trigger();
        EXPECT_EQ(bitfields(), fieldsof(0x3F7FFFFF));
        EXPECT_EQ(output(), "+0.9999999");
        QAction* redoitem = menuitem(edit(name), "重做");
        ASSERT_NE(redoitem, nullptr);
        EXPECT_TRUE(redoitem->isEnabled());
        redoitem->trigger();
        EXPECT_EQ(bitfields(), fieldsof(0x3F800000));
        EXPECT_EQ(output(), "+1");
        QApplication::processEvents(); // the closed menus go
    }
}

// The last 100 whole edits are kept: all of them undo, and the 101st drops
// the oldest, never the newest.
TEST_F(Cells, TheLastHundredWholeEditsUndo) {
    for (int steps : {100, 101}) {
        SCOPED_TRACE(steps);
        click("Command3");
        setbits(fieldsof(0x3F800000)); // +1
        for (int i = 0; i < steps; ++i)
            key("Text6", Qt::Key_Up);
        ASSERT_EQ(bitfields(), fieldsof(0x3F800000 + steps));
        int undone = 0;
        for (QStringList before; before != bitfields() && undone <= steps; ++undone) {
            before = bitfields();
            undo("Text6");
        }
        EXPECT_EQ(undone - 1, 100) << "undos that changed the fields";
        EXPECT_EQ(bitfields(), fieldsof(0x3F800000 + steps - 100));
    }
}

// A new edit after an undo starts a new branch: what was undone is gone, even
// where the fields come back to the pattern it was undone from.
TEST_F(Cells, ANewEditClearsWhatRedoWouldBringBack) {
    const QList<QKeySequence> redokeys = QKeySequence::keyBindings(QKeySequence::Redo);
    ASSERT_FALSE(redokeys.isEmpty());
    auto redonothing = [&](std::uint32_t held) {
        for (const QKeySequence& redokey : redokeys) {
            edit("Text6")->setFocus();
            QTest::keySequence(edit("Text6"), redokey);
            EXPECT_EQ(bitfields(), fieldsof(held))
                << redokey.toString().toStdString() << " brought back the undone step";
        }
    };
    setbits(fieldsof(0x3F800000));
    key("Text6", Qt::Key_Up);
    undo("Text6");
    key("Text6", Qt::Key_Down);
    ASSERT_EQ(bitfields(), fieldsof(0x3F7FFFFF));
    redonothing(0x3F7FFFFF);
    QGuiApplication::clipboard()->setText("0x3F800000"); // back to +1, as another edit
    key("Text6", Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(bitfields(), fieldsof(0x3F800000));
    redonothing(0x3F800000);
}

TEST_F(Cells, TypingKeepsItsOwnUndoBesideTheWholeEdits) {
    setbits(fieldsof(0x3F7FFFFF));
    edit("Text4")->setFocus();
    edit("Text4")->selectAll();
    QTest::keyClicks(edit("Text4"), "0"); // typed, then a step leaves this field as it is
    key("Text6", Qt::Key_Up);
    undo("Text4"); // the step, not the typing before it
    EXPECT_EQ(bitfields(), fieldsof(0x3F7FFFFF));
    key("Text6", Qt::Key_Up);
    edit("Text6")->end(false);
    QTest::keyClick(edit("Text6"), Qt::Key_Backspace); // typed: the field's own step
    EXPECT_EQ(banner()->shown(), std::nullopt);
    undo("Text5"); // the fields no longer show the step: nothing to take back here
    EXPECT_EQ(edit("Text6")->text(), QString(22, u'0'));
    undo("Text6"); // the typing first
    EXPECT_EQ(bitfields(), fieldsof(0x3F800000));
    undo("Text6"); // then the step
    EXPECT_EQ(bitfields(), fieldsof(0x3F7FFFFF));
    EXPECT_EQ(output(), "+0.9999999");
}

// Before an undoable paste the fields held no whole pattern: the output of the
// pattern pasted over them would describe nothing they hold, so it goes.
TEST_F(Cells, UndoingBackToNoPatternLeavesNoOutput) {
    setbits({"0", "0111", ""});
    QGuiApplication::clipboard()->setText("0x3F800000");
    key("Text6", Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    click("Command1");
    EXPECT_EQ(output(), "+1");
    undo("Text5");
    EXPECT_EQ(bitfields(), QStringList({"0", "0111", ""}));
    EXPECT_EQ(output(), "");
    EXPECT_FALSE(outputitem("复制十六进制")->isEnabled());
    EXPECT_TRUE(shown.empty());
}

TEST_F(Cells, StepItemsFollowThePasteItemsAndWaitForACompletePattern) {
    for (const char* name : {"Text4", "Text5", "Text6"}) {
        SCOPED_TRACE(name);
        setbits({"0", "1000000", ""});
        QStringList captions;
        QAction* next = menuitem(edit(name), "下一个浮点数", &captions);
        ASSERT_NE(next, nullptr);
        EXPECT_FALSE(next->isEnabled());
        EXPECT_FALSE(menuitem(edit(name), "上一个浮点数")->isEnabled());
        EXPECT_EQ(captions.mid(captions.indexOf("粘贴内存字节（小端）") + 1),
                  QStringList({"粘贴寄存器（字交换）", "按字序粘贴寄存器", "比较各字序…", "",
                               "下一个浮点数", "上一个浮点数"}));
        EXPECT_EQ(next->shortcut(), QKeySequence("Ctrl+Up"));
        setbits(fieldsof(0x40490FD0));
        EXPECT_TRUE(menuitem(edit(name), "下一个浮点数")->isEnabled());
        EXPECT_TRUE(menuitem(edit(name), "上一个浮点数")->isEnabled());
    }
}
