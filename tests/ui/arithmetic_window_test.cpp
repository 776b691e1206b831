// 浮点运算 offscreen: opened from the output's menu and its key with the
// fields' single as x, worked as it is typed, refused text said and nothing
// lost, its result sent to the bit fields as one undoable edit, copied whole
// as text and rich text, and used from the keyboard alone.
#include "arithmetic/operand.h"
#include "conversion/messages.h"
#include "form1fixture.h"
#include "qtext.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <vector>

using tessarin::Message;

namespace {

class Arithmetic : public Form1Test {
protected:
    QStringList fields() {
        QStringList out;
        for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"})
            out << text(name);
        return out;
    }
    void convert(const char* mantissa) {
        fill({"+", mantissa, "0"});
        click("Command2");
    }
    QAction* menuitem() { return outputitem("浮点运算…"); }
    QWidget* window() {
        QWidget* found = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowTitle() == "浮点运算") {
                EXPECT_EQ(found, nullptr) << "two arithmetic windows";
                found = w;
            }
        return found;
    }
    template <typename T> T* in(const char* name) {
        return window() ? window()->findChild<T*>(QLatin1String(name)) : nullptr;
    }
    QLineEdit* x() { return in<QLineEdit>("ArithmeticX"); }
    QLineEdit* y() { return in<QLineEdit>("ArithmeticY"); }
    QString working() { return in<QTextBrowser>("ArithmeticWorking")->toPlainText(); }
    QString problem() { return in<QLabel>("ArithmeticProblem")->text(); }
    void openwith(const char* xtext, const char* ytext) {
        menuitem()->trigger();
        ASSERT_NE(window(), nullptr);
        x()->setText(xtext);
        y()->setText(ytext);
    }
};

TEST_F(Arithmetic, OpensFromTheMenuAndItsKeyWithTheFieldsSingle) {
    ASSERT_NE(menuitem(), nullptr);
    EXPECT_EQ(menuitem()->shortcut(), QKeySequence("Ctrl+K"));
    EXPECT_TRUE(menuitem()->isEnabled()); // nothing converted: x is typed
    convert("3.14159");
    const QStringList before = fields();
    menuitem()->trigger();
    ASSERT_NE(window(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    EXPECT_FALSE(window()->isModal());
    EXPECT_EQ(x()->text(), "40490FD0H");
    EXPECT_TRUE(y()->hasFocus());
    EXPECT_EQ(fields(), before);

    // Esc closes it; the key opens the same window again, x following the fields.
    QTest::keyClick(y(), Qt::Key_Escape);
    EXPECT_FALSE(window()->isVisible());
    convert("-0.75");
    QApplication::setActiveWindow(&form);
    QTest::keyClick(&form, Qt::Key_K, Qt::ControlModifier);
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(x()->text(), "BF400000H");
}

TEST_F(Arithmetic, WorksAsItIsTypedInEveryChoice) {
    openwith("0.1", "0.2");
    EXPECT_TRUE(working().contains("对阶"));
    EXPECT_TRUE(working().endsWith("机器数：3E99999AH\n") || working().contains("3E99999AH"));
    auto* rounding = in<QComboBox>("ArithmeticRounding");
    ASSERT_EQ(rounding->count(), 6);
    EXPECT_EQ(rounding->itemText(4), "0舍1入（非 IEEE 754）");
    EXPECT_EQ(rounding->itemText(5), "恒置1（非 IEEE 754）");
    rounding->setCurrentIndex(1); // toward zero
    EXPECT_TRUE(working().contains("3E999999H"));
    in<QRadioButton>("ArithmeticDouble")->click();
    EXPECT_TRUE(working().contains("3FD3333333333333H"));         // still toward zero
    EXPECT_FALSE(in<QPushButton>("ArithmeticSend")->isEnabled()); // the main window holds singles
    in<QRadioButton>("ArithmeticSingle")->click();
    rounding->setCurrentIndex(0);
    auto* operation = in<QComboBox>("ArithmeticOperation");
    ASSERT_EQ(operation->count(), 4);
    operation->setCurrentIndex(3); // ÷
    EXPECT_TRUE(working().contains("尾数相除"));
    EXPECT_TRUE(working().contains("3F000000H")); // 0.1 / 0.2 = 0.5
}

TEST_F(Arithmetic, RefusedTextIsSaidAndChangesNothing) {
    convert("2.5");
    const QStringList before = fields();
    openwith("1", "2");
    ASSERT_TRUE(working().contains("40400000H"));
    y()->setText("2x");
    EXPECT_EQ(problem(), "y：" + qtext(tessarin::msgOperandNotNumber.prompt()));
    EXPECT_TRUE(in<QLabel>("ArithmeticProblem")->isVisibleTo(window()));
    EXPECT_TRUE(working().isEmpty());
    EXPECT_FALSE(in<QPushButton>("ArithmeticSend")->isEnabled());
    EXPECT_FALSE(in<QPushButton>("ArithmeticCopy")->isEnabled());
    EXPECT_EQ(y()->text(), "2x"); // what was typed stays
    x()->setText("1e39");
    EXPECT_EQ(problem(), "x：" + qtext(tessarin::msgOperandBeyondSingle.prompt()));
    x()->setText("C104000H");
    EXPECT_EQ(problem(), "x：" + qtext(tessarin::msgMachineNumberSingle.prompt()));
    EXPECT_TRUE(shown.empty()); // said in the window, no box
    EXPECT_EQ(fields(), before);
}

TEST_F(Arithmetic, SendsItsResultToTheBitFieldsAsOneUndoableEdit) {
    convert("2.5");
    const QStringList before = fields();
    openwith("0.1", "0.2");
    in<QPushButton>("ArithmeticSend")->click();
    EXPECT_EQ(edit("Text4")->text(), "0");
    EXPECT_EQ(edit("Text5")->text(), "01111101");
    EXPECT_EQ(edit("Text6")->text(), "00110011001100110011010");
    // The output describes what the fields hold, as after 十进制.
    EXPECT_EQ(output(), "+0.3");
    QTest::keyClick(edit("Text6"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(fields(), before);
}

TEST_F(Arithmetic, CopiesTextAndRichText) {
    openwith("1", "3");
    in<QComboBox>("ArithmeticOperation")->setCurrentIndex(3);
    in<QPushButton>("ArithmeticCopy")->click();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->text().contains("3EAAAAABH"));
    EXPECT_TRUE(data->text().contains("尾数相除"));
    EXPECT_TRUE(data->hasHtml());
    EXPECT_TRUE(data->html().contains("3EAAAAABH"));
}

TEST_F(Arithmetic, KeyboardAlone) {
    QApplication::setActiveWindow(&form);
    QTest::keyClick(&form, Qt::Key_K, Qt::ControlModifier);
    ASSERT_NE(window(), nullptr);
    QApplication::setActiveWindow(window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    ASSERT_TRUE(x()->hasFocus());
    QTest::keyClicks(x(), "1.5");
    QTest::keyClick(x(), Qt::Key_Tab);
    auto* operation = in<QComboBox>("ArithmeticOperation");
    ASSERT_TRUE(operation->hasFocus());
    QTest::keyClick(operation, Qt::Key_Down, Qt::NoModifier);
    QTest::keyClick(operation, Qt::Key_Down, Qt::NoModifier); // ×
    EXPECT_EQ(operation->currentIndex(), 2);
    QTest::keyClick(operation, Qt::Key_Tab);
    ASSERT_TRUE(y()->hasFocus());
    QTest::keyClicks(y(), "2.5");
    EXPECT_TRUE(working().contains("40700000H")); // 3.75
    EXPECT_TRUE(working().contains("尾数相乘"));
    // Alt+R reaches the rounding, Alt+D the double.
    QTest::keyClick(window(), Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(in<QComboBox>("ArithmeticRounding")->hasFocus());
    QTest::keyClick(window(), Qt::Key_D, Qt::AltModifier); // a button's mnemonic clicks it soon
    EXPECT_TRUE(QTest::qWaitFor([&] { return in<QRadioButton>("ArithmeticDouble")->isChecked(); }));
    EXPECT_TRUE(working().contains("400E000000000000H"));
}

// What the window draws in its own captions comes from the shipped face.
TEST_F(Arithmetic, ShippedFaceHoldsItsCaptionsAndMessages) {
    menuitem()->trigger();
    ASSERT_NE(window(), nullptr);
    QString texts = menuitem()->text();
    for (QWidget* w : window()->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(w))
            texts += label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts += button->text() + button->toolTip();
        if (auto* box = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < box->count(); ++i)
                texts += box->itemText(i);
        if (auto* field = qobject_cast<QLineEdit*>(w))
            texts += field->placeholderText();
    }
    for (const Message& m : {tessarin::msgOperandEmpty, tessarin::msgOperandNotNumber,
                             tessarin::msgMachineNumberSingle, tessarin::msgMachineNumberDouble,
                             tessarin::msgOperandBeyondSingle, tessarin::msgOperandBeyondDouble,
                             tessarin::msgOperandLength})
        texts += qtext(m.prompt()) + qtext(m.title());
    QRawFont hei = QRawFont::fromFont(window()->font());
    ASSERT_EQ(hei.familyName(), "Tessarin Hei");
    for (QChar c : texts)
        EXPECT_TRUE(c.unicode() <= 0x7E || hei.supportsCharacter(c)) << QString(c).toStdString();
}

} // namespace
