// 转换步骤 offscreen: opened from the output's menu or its key, one window
// reused, following each conversion, closed by Esc; its choices work 二进制
// again, its picture shows the rounding, and it copies, saves and prints.
#include "form1fixture.h"
#include "roundingpicture.h"
#include "stepswindow.h"
#include "texts.h"
#include "working/encodeworking.h"
#include "writers/phrases.h"
#include "writers/writers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

using tessarin::Direction;
using tessarin::Precision;

namespace {

tessarin::EncodeWorking working(const char* mantissa, const char* power,
                                Direction direction = Direction::nearesteven,
                                Precision precision = Precision::single) {
    auto outcome = tessarin::encodesingle(
        {u"+", tessarin::testing::u16(mantissa), tessarin::testing::u16(power)});
    return tessarin::encodeworking(outcome.typed, precision, direction);
}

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
    StepsWindow* window() {
        auto windows = stepswindows();
        return windows.size() == 1 ? qobject_cast<StepsWindow*>(windows[0]) : nullptr;
    }
    template <typename T> T* part(const char* name) {
        return window() ? window()->findChild<T*>(QLatin1String(name)) : nullptr;
    }
    QTextEdit* view() { return part<QTextEdit>("StepsText"); }
    QString text() { return view()->toPlainText(); }
    QComboBox* rounding() { return part<QComboBox>("Rounding"); }
    QRadioButton* twice() { return part<QRadioButton>("Double"); }
    RoundingPicture* picture() { return part<RoundingPicture>("RoundingPicture"); }
    void choose(Direction direction) {
        rounding()->setCurrentIndex(rounding()->findData(int(direction)));
    }
    // Converts with 二进制 and opens the window on it.
    void open(const QStringList& decimal) {
        fill(decimal);
        click("Command2");
        showsteps()->trigger();
        ASSERT_NE(window(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    }
    // The text of the block at the top of the view.
    QString topline() { return view()->cursorForPosition(QPoint(8, 8)).block().text(); }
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    EXPECT_FALSE(window()->isModal());
    EXPECT_TRUE(view()->isReadOnly());
    EXPECT_EQ(view()->accessibleName(), "转换步骤");
    EXPECT_TRUE(text().contains("0011 1101 1100 1100 1100 1100 1100 1101 = 3DCCCCCDH"))
        << text().toStdString();
    EXPECT_TRUE(picture()->isVisible());
    EXPECT_EQ(fields(), before); // opening it changes no field

    // Open, it follows 十进制 and an overflow; the menu brings back the same window.
    fill({"", "", "", "0", "01111111", "00000000000000000000001"});
    click("Command1");
    EXPECT_TRUE(text().contains("最短写法是 1.0000001"));
    EXPECT_FALSE(picture()->isVisible()); // 十进制 rounds nothing
    fill({"+", "3.4028236", "38"});
    click("Command2");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], tessarin::msgUnknown);
    EXPECT_TRUE(text().contains("上溢"));
    ASSERT_TRUE(picture()->scene());
    EXPECT_TRUE(picture()->scene()->beyondlargest);
    showsteps()->trigger();
    EXPECT_EQ(stepswindows().size(), 1u);

    // Esc closes it; the key opens it again, with what came meanwhile.
    QWidget* steps = window();
    QTest::keyClick(view(), Qt::Key_Escape);
    EXPECT_FALSE(steps->isVisible());
    fill({"-", "0.75", "0"});
    click("Command2");
    QApplication::setActiveWindow(&form);
    QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(steps->isVisible());
    EXPECT_TRUE(text().contains("符号位 s = 1"));
}

// The choices work 二进制's number again; the main window keeps converting to
// nearest, single; later conversions are worked under the choices too.
TEST_F(Steps, ChoicesWorkTheNumberAgain) {
    open({"+", "0.1", "0"});
    EXPECT_EQ(rounding()->currentText(), "就近舍入（偶数）");
    QStringList names;
    for (int i = 0; i < rounding()->count(); ++i)
        if (!rounding()->itemText(i).isEmpty())
            names << rounding()->itemText(i);
    EXPECT_EQ(names, QStringList({"就近舍入（偶数）", "向零舍入", "向正无穷舍入", "向负无穷舍入",
                                  "0舍1入（非 IEEE 754）", "恒置1（非 IEEE 754）"}));

    const QString output = this->output();
    const QStringList before = fields();
    choose(Direction::towardzero);
    EXPECT_TRUE(text().contains("= 3DCCCCCCH")) << text().toStdString();
    EXPECT_FALSE(picture()->scene()->toupper);
    choose(Direction::nearesteven);
    twice()->click();
    EXPECT_TRUE(text().contains("= 3FB999999999999AH")) << text().toStdString();
    EXPECT_TRUE(text().contains("双精度"));
    EXPECT_EQ(this->output(), output);
    EXPECT_EQ(fields(), before);

    // The next conversion is worked under the choices still made.
    fill({"+", "0.2", "0"});
    click("Command2");
    EXPECT_EQ(this->output(), "00111110010011001100110011001101"); // the main window's single
    EXPECT_TRUE(text().contains("= 3FC999999999999AH")) << text().toStdString();

    // By keyboard: Down in the closed list, an arrow between the precisions.
    rounding()->setFocus();
    QTest::keyClick(rounding(), Qt::Key_Down);
    EXPECT_EQ(rounding()->currentData().toInt(), int(Direction::towardzero));
    twice()->setFocus();
    QTest::keyClick(twice(), Qt::Key_Left);
    EXPECT_TRUE(part<QRadioButton>("Single")->isChecked());
    EXPECT_TRUE(text().contains("= 3E4CCCCCH")) << text().toStdString();
}

// 十进制's working has nothing to choose: the choices are disabled and say
// why, and the picture is hidden.
TEST_F(Steps, ChoicesDoNotApplyToDecoding) {
    open({"+", "0.1", "0"});
    click("Command1");
    for (const char* name : {"Rounding", "Single", "Double"}) {
        auto* choice = part<QWidget>(name);
        EXPECT_FALSE(choice->isEnabled()) << name;
        EXPECT_TRUE(choice->toolTip().contains("十进制")) << name;
        EXPECT_EQ(choice->accessibleDescription(), choice->toolTip()) << name;
    }
    EXPECT_FALSE(picture()->isVisible());
    EXPECT_TRUE(text().contains("机器数"));
    click("Command2");
    EXPECT_TRUE(rounding()->isEnabled());
    EXPECT_TRUE(picture()->isVisible());
}

// On opening and after each choice, the rounding step is at the top, its
// decision and the result below it.
TEST_F(Steps, TheRoundingStepComesIntoView) {
    open({"+", "0.1", "0"});
    EXPECT_TRUE(topline().startsWith("4. 舍入：就近舍入（偶数）")) << topline().toStdString();
    choose(Direction::up);
    EXPECT_TRUE(topline().startsWith("4. 舍入：向正无穷舍入")) << topline().toStdString();
    // 十进制 has no rounding: from its top.
    click("Command1");
    EXPECT_EQ(view()->verticalScrollBar()->value(), 0);
}

// An undo back to fields with no whole pattern empties the output: no working
// of a conversion the window no longer shows is offered, by the menu or the key.
TEST_F(Steps, AnUndoThatEmptiesTheOutputTakesTheWorkingWithIt) {
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "the steps window open" : "the steps window closed");
        fill({"", "", "", "0", "0111", ""});
        QGuiApplication::clipboard()->setText("0x3F800000");
        edit("Text5")->setFocus();
        QTest::keyClick(edit("Text5"), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        click("Command1");
        ASSERT_EQ(output(), "+1");
        ASSERT_TRUE(showsteps()->isEnabled());
        if (open)
            showsteps()->trigger();
        QApplication::setActiveWindow(&form);
        key("Text5", Qt::Key_Z);
        ASSERT_EQ(output(), "");
        EXPECT_FALSE(showsteps()->isEnabled());
        QApplication::setActiveWindow(&form);
        QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
        for (QWidget* window : stepswindows())
            EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
    }
    EXPECT_TRUE(shown.empty());
}

TEST_F(Steps, TextIsReadOnlyAndCopiesWhole) {
    open({"+", "3.14159", "0"});
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    const QString shown = text();
    EXPECT_TRUE(shown.contains("周期 2500 位"));

    QTest::keyClicks(view(), "xyz");
    EXPECT_EQ(text(), shown);

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(view(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), shown);

    // 全部复制: the text writer's plain text and the rich text, by click and by key.
    const tessarin::Document document = tessarin::phrase(working("3.14159", "0"));
    for (bool bykey : {false, true}) {
        QGuiApplication::clipboard()->clear();
        if (bykey) // the button pressed for a moment, as a click shows
            QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        else
            QTest::mouseClick(part<QPushButton>("CopySteps"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::clipboard()->mimeData(); }))
            << (bykey ? "by key" : "by click");
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        EXPECT_EQ(copied->text(), QString::fromStdU16String(tessarin::plaintext(document)));
        ASSERT_TRUE(copied->hasHtml());
        EXPECT_EQ(copied->html(), QString::fromStdU16String(tessarin::html(document)));
    }
}

// 另存为…'s work: Markdown as the Markdown writer sets it down, a PDF, and a
// place that cannot be written, which leaves nothing.
TEST_F(Steps, SavesMarkdownAndPdf) {
    open({"+", "0.1", "0"});
    choose(Direction::towardzero);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    const QString md = folder.filePath("转换步骤.md");
    ASSERT_TRUE(window()->save(md));
    QFile markdown(md);
    ASSERT_TRUE(markdown.open(QIODevice::ReadOnly));
    const QString expected = QString::fromStdU16String(
        tessarin::markdown(tessarin::phrase(working("0.1", "0", Direction::towardzero))));
    EXPECT_EQ(QString::fromUtf8(markdown.readAll()), expected);

    const QString pdf = folder.filePath("转换步骤.pdf");
    ASSERT_TRUE(window()->save(pdf));
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    const QByteArray bytes = printed.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-")) << bytes.left(16).toStdString();
    EXPECT_GT(bytes.size(), 4000);

    QString reason;
    const QString nowhere = folder.filePath("no such folder/转换步骤.pdf");
    EXPECT_FALSE(window()->save(nowhere, &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(QFile::exists(nowhere));
}

// Through the dialog: a name without a suffix takes the kind chosen.
TEST_F(Steps, SavesThroughTheDialog) {
    open({"+", "0.1", "0"});
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The kind chosen from the dialog's list, as a user chooses it.
        auto* kinds = dialog->findChild<QComboBox*>("fileTypeCombo");
        if (kinds)
            QTest::keyClick(kinds, Qt::Key_Down);
        dialog->selectFile(folder.filePath("作业"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QTest::mouseClick(part<QPushButton>("SaveSteps"), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(folder.filePath("作业.md")));
}

// 打印… asks the desktop's print dialog; cancelled, it prints nothing.
TEST_F(Steps, PrintsThroughTheDialog) {
    open({"+", "0.1", "0"});
    QString title;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            title = dialog->windowTitle();
            dialog->reject();
        }
    });
    QTest::mouseClick(part<QPushButton>("PrintSteps"), Qt::LeftButton);
    EXPECT_EQ(title, "打印转换步骤");
}

// Tab goes from the choices through the text to the buttons.
TEST_F(Steps, KeyboardReachesEveryControl) {
    open({"+", "0.1", "0"});
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    rounding()->setFocus();
    QStringList order;
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order, QStringList({"Single", "StepsText", "CopySteps", "SaveSteps", "PrintSteps",
                                  "CloseSteps", "Rounding"}));
    // Back from the text to the precision chosen; an arrow chooses the other.
    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "Single");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_TRUE(twice()->isChecked());
    EXPECT_TRUE(text().contains("双精度"));
    for (const char* name : {"SaveSteps", "PrintSteps"})
        EXPECT_FALSE(part<QPushButton>(name)->shortcut().isEmpty()) << name;
}

// With nothing to show, the window says so and offers nothing to do.
TEST(StepsWindowAlone, ShowsNothingWithNoWorking) {
    QWidget owner;
    StepsWindow steps(&owner);
    steps.setsource(NoWorking{});
    steps.open();
    auto* view = steps.findChild<QTextEdit*>("StepsText");
    EXPECT_TRUE(view->toPlainText().isEmpty());
    EXPECT_EQ(view->placeholderText(), "没有可显示的转换步骤");
    for (const char* name : {"CopySteps", "SaveSteps", "PrintSteps", "Rounding", "Double"})
        EXPECT_FALSE(steps.findChild<QWidget*>(name)->isEnabled()) << name;
    EXPECT_FALSE(steps.findChild<RoundingPicture*>()->isVisible());
}

// The picture's scene, left to right on the number line.
TEST(RoundingScene, PlacesTheValueBetweenItsNeighbours) {
    struct Case {
        const char* sign;
        const char* mantissa;
        const char* power;
        Direction direction;
        Precision precision;
        bool exact, toupper;
        double position;
        const char *lower, *upper;
        const char* result;
    };
    const Case cases[] = {
        {"+", "0.1", "0", Direction::nearesteven, Precision::single, false, true, 0.8,
         "0.09999999403…", "0.1000000014…", "3DCCCCCDH = 0.1000000014…"},
        {"+", "0.1", "0", Direction::towardzero, Precision::single, false, false, 0.8,
         "0.09999999403…", "0.1000000014…", "3DCCCCCCH = 0.09999999403…"},
        // Below zero the larger magnitude is the lower neighbour; toward +∞ goes right.
        {"-", "0.1", "0", Direction::up, Precision::single, false, true, 0.2, "-0.1000000014…",
         "-0.09999999403…", "BDCCCCCCH = -0.09999999403…"},
        {"+", "0.1", "0", Direction::nearesteven, Precision::double_, false, true, 0.6,
         "0.099999999999999991673…", "0.10000000000000000555…",
         "3FB999999999999AH = 0.10000000000000000555…"},
        // 2^24 + 1: exactly halfway; to the even one, or away from zero.
        {"+", "16777217", "0", Direction::nearesteven, Precision::single, false, false, 0.5,
         "16777216", "16777218", "4B800000H = 16777216"},
        {"+", "16777217", "0", Direction::nearestaway, Precision::single, false, true, 0.5,
         "16777216", "16777218", "4B800001H = 16777218"},
        {"+", "20.59375", "0", Direction::towardzero, Precision::single, true, false, 0, "20.59375",
         "20.59375", "41A4C000H = 20.59375"},
        {"+", "1", "-50", Direction::up, Precision::single, false, true, 0, "0",
         "1.401298464… × 10⁻⁴⁵", "00000001H = 1.401298464… × 10⁻⁴⁵"},
    };
    for (const Case& c : cases) {
        auto outcome = tessarin::encodesingle({tessarin::testing::u16(c.sign),
                                               tessarin::testing::u16(c.mantissa),
                                               tessarin::testing::u16(c.power)});
        auto scene =
            roundingscene(tessarin::encodeworking(outcome.typed, c.precision, c.direction));
        const std::string name = std::string(c.sign) + c.mantissa + "E" + c.power + " in " +
                                 tessarin::testing::utf8(tessarin::directionname(c.direction));
        ASSERT_TRUE(scene) << name;
        EXPECT_EQ(scene->exact, c.exact) << name;
        if (c.exact)
            continue;
        EXPECT_EQ(scene->toupper, c.toupper) << name;
        EXPECT_NEAR(scene->position, c.position, 0.01) << name;
        EXPECT_EQ(scene->lower, c.lower) << name;
        EXPECT_EQ(scene->upper, c.upper) << name;
        EXPECT_EQ(scene->result, c.result) << name;
        EXPECT_FALSE(scene->beyondlargest) << name;
        EXPECT_TRUE(describe(*scene).contains(scene->direction)) << name;
    }

    // Rounding up into 2^128: the upper neighbour is no finite single.
    auto beyond = roundingscene(working("3.4028236", "38"));
    ASSERT_TRUE(beyond);
    EXPECT_TRUE(beyond->beyondlargest);
    EXPECT_TRUE(beyond->toupper);
    EXPECT_EQ(beyond->result, "+∞（上溢）");
    // Past every finite value, zero and an overflowed double: nothing to draw.
    EXPECT_FALSE(roundingscene(working("1", "39")));
    EXPECT_FALSE(roundingscene(working("0", "0")));
    EXPECT_FALSE(roundingscene(working("1e300", "8.5")));
}

} // namespace
