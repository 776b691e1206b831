// 转换步骤 offscreen: opened from the output's menu or its key, one window
// reused, following each conversion, closed by Esc, copied whole.
#include "form1fixture.h"
#include "working/encodeworking.h"
#include "writers/phrases.h"
#include "writers/writers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using tessarin::Message;

namespace {

class Steps : public Form1Test {
protected:
    QStringList fields() {
        QStringList out;
        for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"})
            out << edit(name)->text();
        return out;
    }
    QAction* showsteps() { return outputitem("显示转换步骤…"); }
    std::vector<QWidget*> stepswindows() {
        std::vector<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowTitle() == "转换步骤")
                out.push_back(w);
        return out;
    }
    QPlainTextEdit* view() {
        auto windows = stepswindows();
        return windows.size() == 1 ? windows[0]->findChild<QPlainTextEdit*>() : nullptr;
    }
};

TEST_F(Steps, OpensFromTheMenuOnceAndFollowsEachConversion) {
    ASSERT_NE(showsteps(), nullptr);
    EXPECT_FALSE(showsteps()->isEnabled()); // nothing converted yet
    EXPECT_EQ(showsteps()->shortcut(), QKeySequence("Ctrl+T"));

    fill({"+", "0.1", "0"});
    click("Command2");
    ASSERT_TRUE(showsteps()->isEnabled());
    const QStringList before = fields();
    showsteps()->trigger();
    ASSERT_NE(view(), nullptr);
    QWidget* window = stepswindows()[0];
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_FALSE(window->isModal());
    EXPECT_TRUE(view()->isReadOnly());
    EXPECT_EQ(view()->accessibleName(), "转换步骤");
    auto encoded = tessarin::encodesingle({u"+", u"0.1", u"0"});
    EXPECT_EQ(view()->toPlainText(), QString::fromStdU16String(tessarin::plaintext(tessarin::phrase(
                                         tessarin::encodeworking(encoded.typed)))));
    EXPECT_EQ(fields(), before); // opening it changes no field

    // Open, it follows 十进制 and an overflow; the menu brings back the same window.
    fill({"", "", "", "0", "01111111", "00000000000000000000001"});
    click("Command1");
    EXPECT_TRUE(view()->toPlainText().contains("最短写法是 1.0000001"));
    fill({"+", "3.4028236", "38"});
    click("Command2");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], tessarin::msgUnknown);
    EXPECT_TRUE(view()->toPlainText().contains("上溢"));
    showsteps()->trigger();
    EXPECT_EQ(stepswindows().size(), 1u);

    // Esc closes it; the key opens it again, with what came meanwhile.
    QTest::keyClick(view(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    fill({"-", "0.75", "0"});
    click("Command2");
    QApplication::setActiveWindow(&form);
    QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(view()->toPlainText().contains("符号位 s = 1"));
}

TEST_F(Steps, TextIsReadOnlyAndCopiesWhole) {
    fill({"+", "3.14159", "0"});
    click("Command2");
    showsteps()->trigger();
    ASSERT_NE(view(), nullptr);
    QWidget* window = stepswindows()[0];
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const QString text = view()->toPlainText();
    EXPECT_TRUE(text.contains("周期 2500 位"));

    QTest::keyClicks(view(), "xyz");
    EXPECT_EQ(view()->toPlainText(), text);

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(view(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);

    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("CopySteps")), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
}

} // namespace
