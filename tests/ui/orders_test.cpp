// 比较各字序 offscreen: opened from the bit fields' menu, the clipboard read
// once, the rows ranked by 期望值, a single's row written into the bit fields
// as one edit and converted, a double's row copied; refusals change nothing.
#include "conversion/messages.h"
#include "form1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <vector>

using tessarin::Message;

namespace {

const QStringList kPi = {"0", "10000000", "10010010000111111011011"};

class Orders : public ::testing::Test {
protected:
    std::vector<Message> shown;
    Form1 form{[this](QWidget*, const Message& m) { shown.push_back(m); }};

    void SetUp() override {
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    QLineEdit* edit(const char* name) { return form.findChild<QLineEdit*>(QLatin1String(name)); }
    QStringList bitfields() {
        return {edit("Text4")->text(), edit("Text5")->text(), edit("Text6")->text()};
    }
    QString output() { return form.findChild<QLabel*>(QStringLiteral("Label2"))->text(); }

    // The fraction bits' context menu, as the mouse opens it.
    QMenu* fieldmenu() {
        QLineEdit* field = edit("Text6");
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                field->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(field, &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    // 比较各字序… with `clip` on the clipboard; the window it opens.
    QWidget* open(const QString& clip) {
        QGuiApplication::clipboard()->setText(clip);
        QMenu* menu = fieldmenu();
        if (!menu)
            return nullptr;
        QAction* compare = nullptr;
        for (QAction* action : menu->actions())
            if (action->text() == "比较各字序…")
                compare = action;
        menu->close();
        if (!compare)
            return nullptr;
        compare->trigger();
        return window();
    }
    QWidget* window() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "OrdersWindow" && w->isVisible())
                return w;
        return nullptr;
    }
    template <typename T> T* in(const char* name) {
        return window()->findChild<T*>(QLatin1String(name));
    }
    QTreeWidget* rows() { return in<QTreeWidget>("OrderRows"); }
    QString status() { return in<QLabel>("OrdersStatus")->text(); }
    // Each row's cells, joined by " | ".
    QStringList table() {
        QStringList out;
        for (int i = 0; i < rows()->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < rows()->columnCount(); ++c)
                cells << rows()->topLevelItem(i)->text(c);
            out << cells.join(" | ");
        }
        return out;
    }
    QStringList firstcells() {
        QStringList out;
        for (int i = 0; i < rows()->topLevelItemCount(); ++i)
            out << rows()->topLevelItem(i)->text(0);
        return out;
    }
};

TEST_F(Orders, TheItemStandsBesideTheOrdersPaste) {
    QMenu* menu = fieldmenu();
    ASSERT_NE(menu, nullptr);
    QStringList captions;
    for (QAction* action : menu->actions())
        captions << action->text();
    menu->close();
    qsizetype orders = captions.indexOf("按字序粘贴寄存器");
    ASSERT_GE(orders, 0) << captions.join('|').toStdString();
    EXPECT_EQ(captions.value(orders + 1), "比较各字序…");
}

TEST_F(Orders, RegistersOfPiRankedByTheExpectedValueThenWrittenAsOneEdit) {
    edit("Text4")->setText("1"); // a pattern of the user's own, for undo to bring back
    edit("Text5")->setText("01111111");
    edit("Text6")->setText(QString(23, '0'));
    const QStringList before = bitfields();

    ASSERT_NE(open("4059 16457"), nullptr);
    EXPECT_EQ(in<QLineEdit>("Registers")->text(), "4059 16457");
    EXPECT_EQ(table(), QStringList({
                           "ABCD（大端，高字在前） | 0x0FDB4049 | +2.161983E-29 | 规格化数 | ",
                           "CDAB（字交换） | 0x40490FDB | +3.141593 | 规格化数 | ",
                           "BADC（字节交换） | 0xDB0F4940 | -4.033146E+16 | 规格化数 | ",
                           "DCBA（小端，内存顺序） | 0x4940DB0F | +789936.9 | 规格化数 | ",
                       }));
    QTest::keyClicks(in<QLineEdit>("Expected"), "3.14");
    EXPECT_EQ(table(),
              QStringList({
                  "CDAB（字交换） | 0x40490FDB | +3.141593 | 规格化数 | ",
                  "ABCD（大端，高字在前） | 0x0FDB4049 | +2.161983E-29 | 规格化数 | 不太可能",
                  "DCBA（小端，内存顺序） | 0x4940DB0F | +789936.9 | 规格化数 | 不太可能",
                  "BADC（字节交换） | 0xDB0F4940 | -4.033146E+16 | 规格化数 | 不太可能",
              }));
    EXPECT_TRUE(status().contains("最接近期望值的在前")) << status().toStdString();
    EXPECT_EQ(bitfields(), before); // nothing written until a row is chosen

    // Return on the first row, as the keyboard chooses it.
    rows()->setFocus();
    QTest::keyClick(rows(), Qt::Key_Return);
    EXPECT_EQ(bitfields(), kPi);
    EXPECT_EQ(output(), "+3.141593");
    EXPECT_TRUE(status().contains("0x40490FDB")) << status().toStdString();

    // One edit: one Ctrl+Z in a bit field brings the whole pattern back.
    QTest::keyClick(edit("Text5"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(bitfields(), before);
    EXPECT_TRUE(shown.empty());
}

TEST_F(Orders, FourRegistersAreADoubleWhoseRowIsCopied) {
    ASSERT_NE(open("11544 21572 8699 16393"), nullptr);
    EXPECT_EQ(firstcells(), QStringList({"ABCDEFGH（大端，高字在前）", "GHEFCDAB（字交换）",
                                         "BADCFEHG（字节交换）", "HGFEDCBA（小端，内存顺序）"}));
    in<QLineEdit>("Expected")->setText("约 3.14");
    EXPECT_EQ(table().value(0),
              "GHEFCDAB（字交换） | 0x400921FB54442D18 | +3.1415926535897931 | 规格化数 | ");
    EXPECT_FALSE(in<QPushButton>("WriteBits")->isEnabled());

    QGuiApplication::clipboard()->clear();
    rows()->setFocus();
    QTest::keyClick(rows(), Qt::Key_Return);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "0x400921FB54442D18");
    in<QPushButton>("CopyValue")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "+3.1415926535897931");
    EXPECT_EQ(bitfields(), QStringList({"", "", ""}));
    EXPECT_EQ(output(), "");
}

// Typed into the window, in either reading, with a range or a refused value.
TEST_F(Orders, TypedRegistersBytesAndRanges) {
    ASSERT_NE(open(""), nullptr);
    QLineEdit* registers = in<QLineEdit>("Registers");
    QLineEdit* expected = in<QLineEdit>("Expected");
    EXPECT_EQ(rows()->topLevelItemCount(), 0);
    EXPECT_TRUE(status().contains("请输入 2 个寄存器")) << status().toStdString();

    registers->setText("0x4366 0");
    expected->setText("200–250");
    EXPECT_EQ(firstcells().value(0), "ABCD（大端，高字在前）");
    expected->setText("200-250");
    EXPECT_EQ(table().value(0), "ABCD（大端，高字在前） | 0x43660000 | +230 | 规格化数 | ");
    expected->setText("3.14.1"); // no expected value: the orders' order, and why
    EXPECT_EQ(firstcells().value(1), "CDAB（字交换）");
    EXPECT_TRUE(status().contains("期望值应是")) << status().toStdString();

    registers->setText("40 49 0F DB");
    EXPECT_EQ(rows()->topLevelItemCount(), 0);
    EXPECT_TRUE(status().contains("“0F”不是寄存器")) << status().toStdString();
    in<QRadioButton>("AsBytes")->setChecked(true);
    EXPECT_EQ(table().value(0), "ABCD（大端，高字在前） | 0x40490FDB | +3.141593 | 规格化数 | ");

    in<QRadioButton>("AsRegisters")->setChecked(true);
    registers->setText("70000 1");
    EXPECT_EQ(rows()->topLevelItemCount(), 0);
    EXPECT_TRUE(status().contains("超出了 16 位寄存器的范围")) << status().toStdString();
    EXPECT_FALSE(in<QPushButton>("WriteBits")->isEnabled());
    EXPECT_FALSE(in<QPushButton>("CopyHex")->isEnabled());
    registers->setText("1 2 3");
    EXPECT_TRUE(status().contains("这里有 3 个")) << status().toStdString();
    EXPECT_EQ(bitfields(), QStringList({"", "", ""}));
    EXPECT_TRUE(shown.empty());
}

// The clipboard is read once, when the window opens: bytes switch the
// reading; anything else leaves what the window holds and says so.
TEST_F(Orders, WhatTheClipboardHolds) {
    ASSERT_NE(open("{ 0x40, 0x49, 0x0F, 0xDB }"), nullptr);
    EXPECT_TRUE(in<QRadioButton>("AsBytes")->isChecked());
    EXPECT_EQ(table().value(0), "ABCD（大端，高字在前） | 0x40490FDB | +3.141593 | 规格化数 | ");
    QGuiApplication::clipboard()->setText("4059 16457"); // read only when the window opens
    EXPECT_EQ(in<QLineEdit>("Registers")->text(), "{ 0x40, 0x49, 0x0F, 0xDB }");

    ASSERT_NE(open("not registers"), nullptr);
    EXPECT_EQ(in<QLineEdit>("Registers")->text(), "{ 0x40, 0x49, 0x0F, 0xDB }");
    EXPECT_TRUE(status().startsWith("剪贴板中不是寄存器或字节")) << status().toStdString();
    EXPECT_EQ(rows()->topLevelItemCount(), 4);

    ASSERT_NE(open("4059 16457\n"), nullptr);
    EXPECT_TRUE(in<QRadioButton>("AsRegisters")->isChecked());
    EXPECT_EQ(in<QLineEdit>("Registers")->text(), "4059 16457");
    EXPECT_TRUE(shown.empty());

    // Longer than the field: refused whole with its message, the field kept.
    ASSERT_NE(open("4059" + QString(300, QLatin1Char(' ')) + "16457"), nullptr);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], tessarin::msgRegistersLength);
    EXPECT_EQ(in<QLineEdit>("Registers")->text(), "4059 16457");
}

// Every text the window draws comes from the shipped faces: its captions,
// rows of every class and what it says about them.
TEST_F(Orders, ShippedFacesHoldEveryText) {
    ASSERT_NE(open(""), nullptr);
    QString texts = QStringLiteral("比较各字序…");
    auto collect = [&] {
        texts += window()->windowTitle() + status();
        for (QLabel* label : window()->findChildren<QLabel*>())
            texts += label->text();
        for (QAbstractButton* button : window()->findChildren<QAbstractButton*>())
            texts += button->text();
        for (QLineEdit* field : window()->findChildren<QLineEdit*>())
            texts += field->placeholderText();
        for (int c = 0; c < rows()->columnCount(); ++c)
            texts += rows()->headerItem()->text(c);
        texts += table().join("");
    };
    QLineEdit* registers = in<QLineEdit>("Registers");
    QLineEdit* expected = in<QLineEdit>("Expected");
    for (const char* typed : {"", "x 1", "70000 1", "1 2 3", "0 0x7F80", "0x7FC0 0", "0 0"}) {
        registers->setText(typed);
        collect();
        expected->setText("1");
        collect();
        expected->setText("x");
        collect();
        expected->clear();
    }
    in<QRadioButton>("AsBytes")->setChecked(true);
    for (const char* typed : {"", "x", "1 2 3", "0 0 0 0 0 0 0 0"}) {
        registers->setText(typed);
        collect();
    }
    registers->setText("0 0 0 0");
    rows()->setCurrentItem(rows()->topLevelItem(0));
    in<QPushButton>("WriteBits")->click();
    collect();
    in<QPushButton>("CopyHex")->click();
    collect();
    ASSERT_NE(open("not registers"), nullptr);
    collect();

    QRawFont hei = QRawFont::fromFont(window()->font());
    ASSERT_EQ(hei.familyName(), "Tessarin Hei");
    for (QChar c : texts)
        EXPECT_TRUE(hei.supportsCharacter(c)) << QString(c).toStdString();
    QRawFont song = QRawFont::fromFont(rows()->topLevelItem(0)->font(1));
    EXPECT_EQ(song.familyName(), "Tessarin Song"); // the hex and the value: ASCII only
}

TEST_F(Orders, OneWindowKeptAndEscClosesIt) {
    QWidget* first = open("4059 16457");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->windowTitle(), "比较各字序");
    EXPECT_TRUE(rows()->hasFocus() || QApplication::focusWidget() == rows() ||
                first->focusWidget() == rows());
    EXPECT_EQ(open("4059 16457"), first);
    QTest::keyClick(rows(), Qt::Key_Escape);
    EXPECT_FALSE(first->isVisible());
}

} // namespace
