// The output's details and the bit fields' pattern paste, offscreen. The
// tooltip is read through Qt's accessibility interface, as assistive tools do.
#include "conversion/patterntext.h"
#include "form1fixture.h"
#include "wholecharacters.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using tessarin::Message;

namespace {

class Details : public Form1Test {
protected:
    // An input method hands over what it composed as one commit.
    void commit(const char* name, const QString& composed) {
        QInputMethodEvent event;
        event.setCommitString(composed);
        QApplication::sendEvent(edit(name), &event);
    }

    // The tooltip's text without its markup.
    QString tooltip() { return QTextDocumentFragment::fromHtml(label2()->toolTip()).toPlainText(); }
    QString description() {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label2());
        return accessible ? accessible->text(QAccessible::Description) : QString();
    }
};

TEST_F(Details, TooltipAndCopiesDescribeTheSingleJustConverted) {
    EXPECT_TRUE(label2()->toolTip().isEmpty());
    EXPECT_FALSE(outputitem("复制十六进制")->isEnabled());
    EXPECT_FALSE(outputitem("复制精确值")->isEnabled());

    fill({"+", "3.14159", "0"});
    click("Command2");
    QString tip = tooltip();
    EXPECT_EQ(description(), tip);
    for (const char* line :
         {"十六进制：0x40490FD0", "精确值：3.141590118408203125", "最短表示：3.14159",
          "十六进制浮点数：0x1.921fa0p+1", "舍入误差（输入值减存储值）：-1.184E-07"})
        EXPECT_TRUE(tip.contains(QString::fromUtf8(line))) << line << "\n" << tip.toStdString();
    EXPECT_EQ(copied("复制十六进制"), "0x40490FD0");
    EXPECT_EQ(copied("复制精确值"), "3.141590118408203125");
    EXPECT_EQ(copied("复制"), "01000000010010010000111111010000"); // unchanged

    click("Command1");
    EXPECT_EQ(label2()->text(), "+3.14159");
    EXPECT_TRUE(description().contains("0x40490FD0"));
    EXPECT_FALSE(description().contains("舍入误差")); // nothing was typed as decimal
}

TEST_F(Details, FailedConversionsKeepTheTooltip) {
    fill({"-", "10", ""});
    click("Command2");
    const QString tip = tooltip();
    ASSERT_TRUE(tip.contains("0xC1200000"));

    edit("Text1")->clear();
    click("Command2"); // msgSignInput
    edit("Text1")->setText("+");
    edit("Text3")->setText("39");
    click("Command2"); // msgUnknown: beyond the single range
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(tooltip(), tip);
    EXPECT_EQ(description(), tip);
}

// Typed over, cleared or pasted over, the bit fields no longer hold the
// single described: neither the tooltip nor the copies tell of it, until the
// fields hold it again; the output itself stays, as typing leaves it.
TEST_F(Details, TheTooltipFollowsTheBitFieldsAsTheCopiesDo) {
    fill({"-", "10", ""});
    click("Command2");
    const QString tip = tooltip();
    ASSERT_TRUE(tip.contains("0xC1200000"));
    const std::function<void()> edits[] = {
        [this] { click("Command3"); },
        [this] { edit("Text6")->setText("1"); },
        [this] { edit("Text4")->setText("0"); }, // another whole pattern
        [this] {
            QGuiApplication::clipboard()->setText("0x40490FD0");
            key("Text5", Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        },
    };
    for (const auto& change : edits) {
        setbits({"1", "10000010", "01" + QString(21, '0')});
        ASSERT_EQ(tooltip(), tip);
        change();
        EXPECT_TRUE(label2()->toolTip().isEmpty()) << tooltip().toStdString();
        EXPECT_EQ(description(), "输出"); // its name: no details
        EXPECT_FALSE(outputitem("复制十六进制")->isEnabled());
        EXPECT_EQ(output(), "11000001001000000000000000000000");
    }
    setbits({"1", "10000010", "01" + QString(21, '0')});
    EXPECT_EQ(tooltip(), tip);
    EXPECT_EQ(description(), tip);
    EXPECT_EQ(copied("复制十六进制"), "0xC1200000");
    EXPECT_TRUE(shown.empty());
}

// After a conversion the fields are edited into no whole pattern, or another
// one: the items that copy the single copy nothing stale, and come back with it.
TEST_F(Details, PatternCopiesFollowTheBitFields) {
    const QStringList converted = {"0", "10000000", "10010010000111111010000"};
    struct Case {
        QStringList bits;
        bool held;
    } cases[] = {
        {{"0", "10000000", "1001001000011111101000"}, false}, // a digit short
        {{"", "10000000", "10010010000111111010000"}, false},
        {{"0", "10000000", "10010010000111111010001"}, false}, // a whole pattern, but another
        {{"0", QStringLiteral("１００００００0"), "10010010000111111010000"}, true}, // the same
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits.join('|').toStdString());
        fill({"", "", "", converted[0], converted[1], converted[2]});
        click("Command1");
        ASSERT_TRUE(outputitem("复制为")->isEnabled());
        fill({"", "", "", c.bits[0], c.bits[1], c.bits[2]});
        EXPECT_EQ(outputitem("复制十六进制")->isEnabled(), c.held);
        EXPECT_EQ(outputitem("复制精确值")->isEnabled(), c.held);
        EXPECT_EQ(outputitem("复制为")->isEnabled(), c.held);
        QGuiApplication::clipboard()->setText("kept");
        for (QAction* item : outputitem("复制为")->menu()->actions())
            item->trigger();
        outputitem("复制十六进制")->trigger();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.held ? "0x40490FD0" : "kept");
        EXPECT_EQ(label2()->text(), "+3.14159"); // the output itself stays, as typing leaves it
    }
    EXPECT_TRUE(shown.empty());
}

TEST_F(Details, SpecialValuesAndIncompleteFields) {
    struct Case {
        QStringList bits;
        const char* says;
    } cases[] = {
        {{"1", "00000000", QString(23, '0')}, "负零"},
        {{"0", "00000000", QString(22, '0') + "1"}, "非规格化数"},
        {{"1", "11111111", QString(23, '0')}, "负无穷大"},
        {{"0", "11111111", "1" + QString(22, '0')}, "静默 NaN"},
        {{"0", "01111111", "1"}, "不是完整的"}, // +1.5, but no whole pattern
    };
    for (const auto& c : cases) {
        fill({"", "", "", c.bits[0], c.bits[1], c.bits[2]});
        click("Command1");
        EXPECT_TRUE(description().contains(QString::fromUtf8(c.says))) << c.says;
    }
    EXPECT_FALSE(outputitem("复制十六进制")->isEnabled());
}

// What a Chinese input method types in full-width mode.
TEST_F(Details, FullWidthRowTypedIntoTheWindow) {
    edit("Text1")->setFocus();
    QTest::keyClicks(edit("Text1"), "+");
    commit("Text2", QStringLiteral("３．１４１５９"));
    commit("Text3", QStringLiteral("０"));
    click("Command2");
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(label2()->text(), "01000000010010010000111111010000");

    // Seven full-width digits are set and the eighth is committed after them, completing the
    // exponent 10000000 through the input method.
    fill({"", "", "", "0", QStringLiteral("１００００００"), ""});
    commit("Text5", QStringLiteral("０"));
    edit("Text6")->setText(QStringLiteral("１００１００１００００１１１１１１０１００００"));
    click("Command1");
    EXPECT_EQ(label2()->text(), "+3.14159");

    // Full-width digits are accepted, but a full-width plus is not a sign: the conversion stops
    // with the sign message.
    fill({QStringLiteral("＋"), "1", "0"});
    click("Command2");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], tessarin::msgSignInput);
}

TEST_F(Details, PastePatternFillsTheThreeBitFields) {
    // The fields start partly filled, so the paste has to replace old contents, also in the two
    // fields without focus.
    fill({"", "", "", "1", "0111", ""});
    QGuiApplication::clipboard()->setText("0x40490FD0");
    edit("Text5")->setFocus();
    QTest::keyClick(edit("Text5"), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(bitfields(), QStringList({"0", "10000000", "10010010000111111010000"}));
    EXPECT_EQ(label2()->text(), ""); // nothing converts by itself
    EXPECT_TRUE(shown.empty());
}

TEST_F(Details, BitFieldMenusHoldTheStandardItemsAndThePastes) {
    for (const char* name : {"Text4", "Text5", "Text6"}) {
        QMenu* menu = openmenu(edit(name));
        ASSERT_NE(menu, nullptr) << name;
        QStringList captions;
        QAction* pattern = nullptr;
        QAction* bytes = nullptr;
        QAction* swapped = nullptr;
        for (QAction* action : menu->actions()) {
            captions << action->text();
            if (action->text() == "粘贴位模式")
                pattern = action;
            if (action->text() == "粘贴内存字节（小端）")
                bytes = action;
            if (action->text() == "粘贴寄存器（字交换）")
                swapped = action;
        }
        EXPECT_GE(captions.size(), 9) << captions.join('|').toStdString(); // the standard ones too
        ASSERT_TRUE(pattern && bytes && swapped) << captions.join('|').toStdString();
        EXPECT_EQ(pattern->shortcut(), QKeySequence("Ctrl+Shift+V"));

        // Two registers, low word first, as a register table lists them.
        QGuiApplication::clipboard()->setText(QStringLiteral("4048, 16457"));
        swapped->trigger();
        EXPECT_EQ(bitfields(), QStringList({"0", "10000000", "10010010000111111010000"}));
        fill({"", "", "", "", "", ""});

        QGuiApplication::clipboard()->setText(QStringLiteral("Ｄ０ ０Ｆ ４９ ４０"));
        bytes->trigger();
        EXPECT_EQ(bitfields(), QStringList({"0", "10000000", "10010010000111111010000"}));
        fill({"", "", "", "", "", ""});

        // The four word orders, one set in a menu of their own, each reading
        // its registers as hex or as decimals.
        QMenu* orders = nullptr;
        for (QAction* action : menu->actions())
            if (action->text() == "按字序粘贴寄存器")
                orders = action->menu();
        ASSERT_NE(orders, nullptr);
        QList<QAction*> items = orders->actions();
        QStringList names;
        for (QAction* item : items)
            names << item->text();
        EXPECT_EQ(names, QStringList({"ABCD（大端，高字在前）", "CDAB（字交换）",
                                      "BADC（字节交换）", "DCBA（小端，内存顺序）"}));
        const char* const clips[] = {"0x4049 0x0FD0", "4048, 16457", "0x4940 0xD00F",
                                     "53263, 18752"};
        for (int i = 0; i < 4; ++i) {
            QGuiApplication::clipboard()->setText(clips[i]);
            items[i]->trigger();
            EXPECT_EQ(bitfields(), QStringList({"0", "10000000", "10010010000111111010000"}))
                << clips[i];
            fill({"", "", "", "", "", ""});
        }
        QGuiApplication::clipboard()->setText("0x4940 0xD00F0"); // five digits: no register
        items[2]->trigger();
        EXPECT_EQ(bitfields(), QStringList({"", "", ""}));
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), tessarin::orderpastemessage(tessarin::RegisterOrder::byteswapped));
        menu->close();
    }
}

TEST_F(Details, RefusedClipboardShowsAMessageAndChangesNothing) {
    fill({"+", "1", "0", "1", "0111", "01"});
    const QStringList before = bitfields();
    edit("Text4")->setFocus();
    // In turn: nothing, a prefix without digits, 31 binary digits, nine hexadecimal digits and a
    // decimal number. None is a 32-bit pattern, and each must be refused with one message.
    for (const char* clip :
         {"", "0x", "0100000001001001000011111101000", "40490FD00", "+3.14159"}) {
        QGuiApplication::clipboard()->setText(clip);
        QTest::keyClick(edit("Text4"), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(bitfields(), before) << clip;
    }
    ASSERT_EQ(shown.size(), 5u);
    for (const Message& m : shown)
        EXPECT_EQ(m, tessarin::msgPatternPaste);
}

// Each pasting item names the form it asked for.
TEST_F(Details, EachRefusedPasteShowsItsOwnMessage) {
    const std::pair<const char*, Message> items[] = {
        {"粘贴位模式", tessarin::msgPatternPaste},
        {"粘贴内存字节（小端）", tessarin::msgBytesPaste},
        {"粘贴寄存器（字交换）", tessarin::msgSwappedRegistersPaste},
    };
    fill({"", "", "", "1", "0111", "01"});
    const QStringList before = bitfields();
    QLineEdit* field = edit("Text6");
    for (const auto& [caption, message] : items) {
        SCOPED_TRACE(caption);
        QMenu* menu = openmenu(field);
        ASSERT_NE(menu, nullptr);
        QAction* item = nullptr;
        for (QAction* action : menu->actions())
            if (action->text() == QString::fromUtf8(caption))
                item = action;
        ASSERT_NE(item, nullptr);
        shown.clear();
        QGuiApplication::clipboard()->setText("D0 0F 49"); // three bytes: no form at all
        item->trigger();
        menu->close();
        EXPECT_EQ(bitfields(), before);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], message);
    }
}

// Infinities and NaN have no decimal value: nothing to copy, and the
// clipboard keeps what it held.
TEST_F(Details, NoExactValueToCopyAfterInfinityAndNaN) {
    for (const QString& fraction : {QString(23, '0'), "1" + QString(22, '0')}) {
        fill({"", "", "", "0", "11111111", fraction});
        click("Command1");
        EXPECT_TRUE(outputitem("复制十六进制")->isEnabled());
        EXPECT_FALSE(outputitem("复制精确值")->isEnabled()) << label2()->text().toStdString();
        QGuiApplication::clipboard()->setText("kept");
        outputitem("复制精确值")->trigger();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    }
}

// Plain Ctrl+V treats the clipboard as text for the focused field. Ten characters fit the 23 of
// Text6 and go in unchecked, x included; 32 do not fit the eight of Text5.
TEST_F(Details, OrdinaryPasteIsUnchanged) {
    QGuiApplication::clipboard()->setText("0x40490FD0");
    edit("Text6")->setFocus();
    QTest::keyClick(edit("Text6"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text("Text6"), "0x40490FD0");
    EXPECT_EQ(text("Text4"), "");
    QGuiApplication::clipboard()->setText("01000000010010010000111111010000");
    edit("Text5")->setFocus();
    QTest::keyClick(edit("Text5"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text("Text5"), ""); // refused whole: a paste is never cut
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], tessarin::msgExponentBitsLength);
}

} // namespace
