// The window's keyboard, its whole-character length limits, the toolkit's own
// texts in Chinese and what assistive tools read, offscreen.
#include "form1fixture.h"
#include "pasteguard.h"
#include "qtext.h"
#include "wholecharacters.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The tests drive a real Form1 with key events, clipboard pastes and menu actions, then read back
// its fields, its output label and the messages it reported. The order of these names matters:
// fill writes its list by index, and tests that gather the fields afterwards walk the same array,
// so the gathered list can be compared directly with the one given to fill.
const char* const fields[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};

using Input = Form1Test;

// One key press as the keyboard sends it: the whole text of the key at once.
void press(QWidget* w, int key, Qt::KeyboardModifiers modifiers, const QString& text = {},
           bool autorepeat = false) {
    // The event goes straight to the widget and is handled before sendEvent returns, so callers
    // can check the outcome on the next line. With key 0 and a text, it stands for input that no
    // single named key produces.
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text, autorepeat);
    QApplication::sendEvent(w, &down);
    // The release matters too: a push button reacts to Space when the key comes up, not when it
    // goes down.
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text, autorepeat);
    QApplication::sendEvent(w, &up);
}

} // namespace

TEST_F(Input, ReturnAndEnterPressAFocusedButton) {
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Return, Qt::NoModifier},
                {Qt::Key_Enter, Qt::KeypadModifier},
                {Qt::Key_Enter, Qt::NoModifier},
                {Qt::Key_Space, Qt::NoModifier}};
    for (const Key& k : keys) {
        SCOPED_TRACE(k.key);
        // Text2 is emptied by the last press of each pass, so the inputs have to be set again for
        // every key.
        fill({"+", "3.14159", "0"});
        press(get("Command2"), k.key, k.modifiers, k.key == Qt::Key_Space ? " " : "\r");
        EXPECT_EQ(output(), "01000000010010010000111111010000");
        // fill left Text4 to Text6 empty, so getting +3.14159 back depends on what the Command2
        // press just before left in the form. The two presses cannot be swapped.
        press(get("Command1"), k.key, k.modifiers, k.key == Qt::Key_Space ? " " : "\r");
        EXPECT_EQ(output(), "+3.14159");
        press(get("Command3"), k.key, k.modifiers, k.key == Qt::Key_Space ? " " : "\r");
        EXPECT_EQ(text("Text2"), "");
    }
    // The list is not cleared between passes, so this covers all the presses of all four keys.
    EXPECT_TRUE(shown.empty());
}

// The message count serves as a press counter here: with empty fields a press of Command2 reports
// one message, so the repeated, Ctrl and Alt presses must leave the count at 1.
TEST_F(Input, AHeldReturnPressesOnceAndModifiedReturnNever) {
    press(get("Command2"), Qt::Key_Return, Qt::NoModifier, "\r"); // empty fields: one message
    press(get("Command2"), Qt::Key_Return, Qt::NoModifier, "\r", true);
    press(get("Command2"), Qt::Key_Return, Qt::ControlModifier, "\r");
    press(get("Command2"), Qt::Key_Return, Qt::AltModifier, "\r");
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(Input, ReturnInAFieldNeverConverts) {
    // Both halves hold a valid number, 1 as a decimal and 1 as sign 0, exponent 01111111 and
    // fraction 0. A conversion set off in either direction would therefore show up in the output,
    // not end in a message about bad input.
    const QStringList values = {"+", "1", "0", "0", "01111111", "0"};
    for (const char* name : fields) {
        SCOPED_TRACE(name);
        fill(values);
        for (int key : {Qt::Key_Return, Qt::Key_Enter})
            press(get(name), key, Qt::NoModifier, "\r");
        QStringList now;
        for (const char* each : fields)
            now << text(each);
        EXPECT_EQ(now, values);
        EXPECT_EQ(output(), "");
    }
    EXPECT_TRUE(shown.empty());
}

// An emoji is two UTF-16 units, an accented letter may be two characters and
// a flag four units; the limits count units, and keep what the user sees whole.
TEST_F(Input, ACharacterThatDoesNotFitWholeIsRefusedWhole) {
    const QString emoji = QString::fromUtf8("😀");
    const QString accented = QString::fromUtf8("e\u0301"); // e and a combining acute
    const QString flag = QString::fromUtf8("🇨🇳");
    // The after column is what typing leaves. If the limit falls between two characters, the part
    // before it stays: "1000000" plus "1" and an emoji gives "10000001". If it falls inside a
    // character, the entire insertion is refused: "100000" plus the same text would be 9 units,
    // the eighth being half of the emoji, so even the "1" is left out.
    struct Case {
        const char* field;
        QString before;
        QString inserted;
        QString after;
    } cases[] = {
        {"Text1", "", emoji, ""},
        {"Text4", "", emoji, ""},
        {"Text5", "1000000", emoji, "1000000"},
        {"Text5", "100000", emoji, "100000" + emoji}, // exactly 8 units
        {"Text5", "1000000", "1" + emoji, "10000001"},
        {"Text5", "100000", "1" + emoji, "100000"}, // the cut would split the pair
        {"Text6", QString(22, '0'), emoji, QString(22, '0')},
        {"Text2", "3.14", emoji + emoji, "3.14" + emoji + emoji},
        {"Text5", "1000000", accented, "1000000"},
        {"Text5", "100000", "1" + accented, "100000"},
        {"Text5", "100000", accented, "100000" + accented},
        {"Text5", "100000", flag, "100000"}, // half a flag would fit
        {"Text5", "1000", flag, "1000" + flag},
        {"Text6", QString(20, '0'), "1" + accented + "1", QString(20, '0') + "1" + accented},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        auto* field = get<QLineEdit>(c.field);
        for (int route = 0; route < 2; ++route) {
            SCOPED_TRACE(route ? "typed" : "pasted");
            // Each route starts again from the same text, since the route before may have changed
            // it.
            field->setText(c.before);
            field->setFocus();
            shown.clear();
            if (route) {
                // The inserted text arrives in one event, so the field has to judge several
                // characters together and cannot accept them one by one.
                press(field, 0, Qt::NoModifier, c.inserted);
                EXPECT_EQ(field->text(), c.after);
            } else { // a paste is never cut: taken whole, or refused with a message
                QGuiApplication::clipboard()->setText(c.inserted);
                press(field, Qt::Key_V, Qt::ControlModifier);
                // The paste result is derived from the typed one: if typing kept everything, the
                // paste must too, otherwise the field stays as it was. For "1000000" and "1" plus
                // an emoji, typing leaves "10000001" but a paste leaves "1000000" and one message.
                bool whole = c.after == c.before + c.inserted;
                EXPECT_EQ(field->text(), whole ? c.after : c.before);
                EXPECT_EQ(shown.size(), whole ? 0u : 1u);
            }
            EXPECT_LE(field->text().size(), characterlimit(field));
        }
    }
}

// What a field is pasted is counted as it shows, invisible characters
// dropped first; it fits whole or is refused whole with the field's own
// message, by every way of pasting.
TEST_F(Input, APasteIsTakenWholeAsItShowsOrRefusedWhole) {
    const QString zwsp = QString::fromUtf8("\u200B");
    const QString emoji = QString::fromUtf8("😀");
    auto spaced = [&](const QStringList& groups) { return groups.join(zwsp); };
    struct Case {
        const char* field;
        QString before;
        QString clipboard;
        QString after;                    // when taken
        const tessarin::Message* refusal; // when refused
    } cases[] = {
        {"Text2", "", QString(9990, '1') + zwsp.repeated(20) + QString(10, '3'),
         QString(9990, '1') + QString(10, '3'), nullptr},
        {"Text2", "", QString::fromUtf8("\u200E").repeated(5) + QString(9999, '9'),
         QString(9999, '9'), nullptr},
        {"Text2",
         "",
         QString(9990, '1') + zwsp.repeated(20) + QString(11, '3'),
         {},
         &tessarin::msgFieldLength},
        {"Text2", "2.", QString(9999, '5'), {}, &tessarin::msgFieldLength},
        {"Text3", "", zwsp.repeated(40000) + "5", "5", nullptr},
        {"Text3", "", QString(10001, '7'), {}, &tessarin::msgFieldLength},
        {"Text6", "", spaced({"1001", "0010", "0001", "1111", "1010", "000"}),
         "10010010000111111010000", nullptr},
        {"Text6", "", QString(24, '0'), {}, &tessarin::msgFractionBitsLength},
        {"Text6",
         QString(20, '0'),
         "1" + QString::fromUtf8("e\u0301") + "1",
         {},
         &tessarin::msgFractionBitsLength},
        {"Text5", "", QString::fromUtf8("1\u200D\u200C0000000"), "10000000", nullptr},
        {"Text5", "", "100000000", {}, &tessarin::msgExponentBitsLength},
        {"Text5", "1000000", "1" + emoji, {}, &tessarin::msgExponentBitsLength},
        {"Text4", "", "1" + zwsp, "1", nullptr},
        {"Text4", "", "10", {}, &tessarin::msgSignBitLength},
        {"Text1", "", QString::fromUtf8("\u200E-"), "-", nullptr},
        {"Text1", "", "-5", {}, &tessarin::msgSignLength},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        SCOPED_TRACE(c.clipboard.left(40).toStdString());
        auto* field = get<QLineEdit>(c.field);
        auto routes = {"Ctrl+V", "Shift+Insert", "粘贴"};
        for (const char* route : routes) {
            SCOPED_TRACE(route);
            field->setText(c.before);
            field->setFocus();
            shown.clear();
            QGuiApplication::clipboard()->setText(c.clipboard);
            if (route == routes.begin()[0]) {
                press(field, Qt::Key_V, Qt::ControlModifier);
            } else if (route == routes.begin()[1]) {
                press(field, Qt::Key_Insert, Qt::ShiftModifier);
            } else {
                menuitem(field, "粘贴\t")->trigger();
            }
            QCoreApplication::processEvents();
            if (c.refusal) {
                EXPECT_EQ(field->text(), c.before);
                ASSERT_EQ(shown.size(), 1u);
                EXPECT_EQ(shown[0], *c.refusal);
            } else {
                EXPECT_EQ(field->text(), c.after);
                EXPECT_TRUE(shown.empty());
            }
        }
    }
    for (const auto* m : {&tessarin::msgSignLength, &tessarin::msgSignBitLength,
                          &tessarin::msgExponentBitsLength, &tessarin::msgFractionBitsLength})
        EXPECT_EQ(m->title(), u"错误");
}

// A drag from another program that proposes a move, as editors do, dropped
// at the end of the field's text; what the drop reports back to its source.
Qt::DropAction drop(QLineEdit* field, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPointF at(field->width() - 3, field->height() / 2);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at.toPoint(), actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(field, &enter);
    QDropEvent event(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(event.proposedAction(), Qt::MoveAction);
    QApplication::sendEvent(field, &event);
    QCoreApplication::processEvents(); // a refusal's box
    return event.isAccepted() ? event.dropAction() : Qt::IgnoreAction;
}

// An input method hands over what it composed as one commit.
void commit(QLineEdit* field, const QString& composed) {
    QInputMethodEvent event;
    event.setCommitString(composed);
    QApplication::sendEvent(field, &event);
    QCoreApplication::processEvents();
}

// A drop and an input method's commit follow the paste rule: taken whole, as
// they show, or refused whole with the field's message, nothing cut. A drop
// reports a move only where it took the text as it came: the source deletes
// what it moved, and a refused or changed text would be lost.
TEST_F(Input, DropsAndCommitsAreTakenWholeOrRefusedWhole) {
    const QString zwsp = QString::fromUtf8("\u200B");
    struct Case {
        const char* field;
        QString before;
        QString text;
        QString after;                    // when taken
        const tessarin::Message* refusal; // when refused
    } cases[] = {
        {"Text6", "", "01000000010010010000111111010000", {}, &tessarin::msgFractionBitsLength},
        {"Text6", QString(20, '0'), "10101", {}, &tessarin::msgFractionBitsLength},
        {"Text5", "", "100000001", {}, &tessarin::msgExponentBitsLength},
        {"Text4", "", "01", {}, &tessarin::msgSignBitLength},
        {"Text1", "", "+-", {}, &tessarin::msgSignLength},
        {"Text2", "", QString(20000, '7'), {}, &tessarin::msgFieldLength},
        {"Text6", "", "10010010000111111010000", "10010010000111111010000", nullptr},
        {"Text5", "1", "0000000", "10000000", nullptr},
        {"Text5", "", "1000" + zwsp + "0000", "10000000", nullptr}, // as it shows
        {"Text2", "3.", "14159", "3.14159", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        SCOPED_TRACE(c.text.left(40).toStdString());
        auto* field = edit(c.field);
        for (bool dropped : {true, false}) {
            SCOPED_TRACE(dropped ? "dropped" : "committed");
            field->setText(c.before);
            field->setFocus();
            shown.clear();
            Qt::DropAction action = Qt::IgnoreAction;
            if (dropped)
                action = drop(field, c.text);
            else
                commit(field, c.text);
            if (c.refusal) {
                EXPECT_EQ(field->text(), c.before);
                EXPECT_EQ(shown, std::vector<tessarin::Message>{*c.refusal});
            } else {
                EXPECT_EQ(field->text(), c.after);
                EXPECT_TRUE(shown.empty());
            }
            if (dropped) {
                bool whole = !c.refusal && c.before + c.text == c.after;
                EXPECT_TRUE(whole || action != Qt::MoveAction)
                    << "a move reported for a drop not taken as it came";
                EXPECT_EQ(action == Qt::IgnoreAction, c.refusal != nullptr);
            }
        }
    }
}

// As the toolkit's own paste: one undo step of its own, before and after.
TEST_F(Input, APasteIsOneUndoStep) {
    auto* field = get<QLineEdit>("Text2");
    field->setFocus();
    press(field, Qt::Key_2, Qt::NoModifier, "2");
    press(field, Qt::Key_Period, Qt::NoModifier, ".");
    QGuiApplication::clipboard()->setText(QString::fromUtf8("5\u200B5"));
    press(field, Qt::Key_V, Qt::ControlModifier);
    press(field, Qt::Key_1, Qt::NoModifier, "1");
    EXPECT_EQ(field->text(), "2.551");
    // The first undo takes back the typed 1, the second the pasted 55, and the third both typed
    // characters "2." together. If the paste merged with the typing on either side, one of these
    // stops would be skipped.
    for (const char* before : {"2.55", "2.", ""}) {
        field->undo();
        EXPECT_EQ(field->text(), before);
    }
}

// A paste's box has its own modal loop, in which presses queued while the
// clipboard was read come in: they show no second box.
TEST(PasteBoxes, OneAtATime) {
    int shown = 0;
    // Declared before the form because the handler calls it by reference. It is empty until the
    // loop below assigns it, so the form must not report anything before then.
    std::function<void()> paste;
    Form1 form{[&](QWidget*, const tessarin::Message&) {
        ++shown;
        // The outer paste is still on the stack at this point, as it would be under a real modal
        // loop. If a nested paste were allowed to report, it would enter this handler again and
        // recurse without end.
        paste(); // while the box is open
        paste();
    }};
    auto* bits = form.findChild<QLineEdit*>("Text5");
    auto* mantissa = form.findChild<QLineEdit*>("Text2");
    QAction* pattern = nullptr;
    // The action is looked up by its visible text, so rewording that menu entry also means
    // changing it here.
    for (QAction* action : bits->actions())
        if (action->text() == "粘贴位模式")
            pattern = action;
    ASSERT_NE(pattern, nullptr);
    const std::function<void()> pastes[] = {
        [&] { pattern->trigger(); },
        [&] { press(bits, Qt::Key_V, Qt::ControlModifier); },
        [&] { press(mantissa, Qt::Key_V, Qt::ControlModifier); },
    };
    QGuiApplication::clipboard()->setText(QString(20000, '1')); // fits no field, no pattern
    for (const auto& each : pastes) {
        paste = each;
        // Expecting exactly 1 on every pass also shows that the block on further boxes is lifted
        // once a box closes; if it stayed in force, the second kind of paste would count 0.
        shown = 0;
        paste();
        EXPECT_EQ(shown, 1);
    }
}

// A cut number is a wrong number: the mantissa and the power take a paste
// whole or not at all, and say how long they may be.
TEST_F(Input, APasteBeyondTheLimitIsRefusedWholeWithItsMessage) {
    const QStringList values = {"+", "3.14", "2", "0", "10000000", "0"};
    for (const char* name : {"Text2", "Text3"})
        for (int beyond : {1, 1 << 20}) { // one unit too many, and a megabyte
            SCOPED_TRACE(name);
            fill(values);
            shown.clear();
            auto* field = get<QLineEdit>(name);
            // The length is measured from what the field already holds: "3.14" has 4 units, so
            // with beyond at 1 the clipboard gets the limit minus 3 and the total is exactly one
            // over.
            int length = kLongestNumberText - static_cast<int>(field->text().size()) + beyond;
            // In Text2 this puts the cursor between the 3 and the point, so the refusal is also
            // tried for a paste into the middle of a number.
            field->setCursorPosition(1);
            QGuiApplication::clipboard()->setText(QString(length, '7'));
            field->paste();
            QCoreApplication::processEvents();
            // All six fields are compared, not just the target, so a refused paste may not disturb
            // its neighbours either.
            QStringList now;
            for (const char* each : fields)
                now << text(each);
            EXPECT_EQ(now, values);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0], tessarin::msgFieldLength);
        }
    // The prompt has to contain the limit as a number, so changing the constant without the
    // message text fails here.
    EXPECT_NE(qtext(tessarin::msgFieldLength.prompt()).indexOf(QString::number(kLongestNumberText)),
              -1);
    EXPECT_EQ(tessarin::msgFieldLength.title(), u"错误");
}

TEST_F(Input, APasteUpToTheLimitIsTakenWhole) {
    auto* field = get<QLineEdit>("Text2");
    field->setText("1.");
    // Together with the two units of "1." this comes to the limit exactly, the longest text that
    // must still be accepted.
    QGuiApplication::clipboard()->setText(QString(kLongestNumberText - 2, '5'));
    field->paste();
    QCoreApplication::processEvents();
    EXPECT_EQ(field->text().size(), kLongestNumberText);
    EXPECT_TRUE(shown.empty());
}

// What a field shows is what it holds: the format characters that show
// nothing are dropped as they come, but for the joiners inside an emoji.
TEST_F(Input, InvisibleCharactersAreDroppedAsTheyCome) {
    const QString family = QString::fromUtf8("👨\u200D👩\u200D👧");
    // The family emoji keeps both its joiners, since they bind its three people into one visible
    // character, while the joiner before a plain 1 binds nothing and is dropped.
    struct Case {
        QString inserted, held;
    } cases[] = {
        {QString::fromUtf8("\u200E2.5"), "2.5"},
        {QString::fromUtf8("3\u202E.14"), "3.14"},
        {QString::fromUtf8("\uFEFF7\u200B\u2066"), "7"},
        {family, family},
        {QString::fromUtf8("\u200D1"), "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held.toStdString());
        for (int route = 0; route < 2; ++route) {
            auto* field = get<QLineEdit>("Text2");
            field->clear();
            if (route) {
                press(field, 0, Qt::NoModifier, c.inserted);
            } else {
                QGuiApplication::clipboard()->setText(c.inserted);
                field->paste();
            }
            EXPECT_EQ(field->text(), c.held);
        }
    }
    // This part follows a pasted value through to the conversion, so it is not only the visible
    // text that must be free of the override character: the bits expected below are those of 3.14.
    fill({"+", "", "0"});
    QGuiApplication::clipboard()->setText(QString::fromUtf8("3\u202E.14"));
    get<QLineEdit>("Text2")->paste();
    get<QPushButton>("Command2")->click();
    EXPECT_EQ(output(), "01000000010010001111010111000011"); // 3.14, not 3
}

TEST_F(Input, ARefusedCharacterKeepsEarlierEditsUndoable) {
    auto* field = get<QLineEdit>("Text5");
    field->setText("100000");
    // insert, unlike setText, leaves an undo step. The refused emoji would have made 9 units in a
    // field of 8, and the undo below must still reach this step, so the refusal may neither add a
    // step nor clear the history.
    field->insert("0");
    QGuiApplication::clipboard()->setText(QString::fromUtf8("😀"));
    field->paste();
    EXPECT_EQ(field->text(), "1000000");
    field->undo();
    EXPECT_EQ(field->text(), "100000");
}

TEST_F(Input, EveryFieldMenuIsChineseWithItsShortcuts) {
    auto shortcut = [](QKeySequence::StandardKey key) {
        return QKeySequence(key).toString(QKeySequence::NativeText);
    };
    const QStringList expected = {
        "撤销\t" + shortcut(QKeySequence::Undo),     "重做\t" + shortcut(QKeySequence::Redo),
        "剪切\t" + shortcut(QKeySequence::Cut),      "复制\t" + shortcut(QKeySequence::Copy),
        "粘贴\t" + shortcut(QKeySequence::Paste),    "删除",
        "全选\t" + shortcut(QKeySequence::SelectAll)};
    auto items = [](QMenu* menu) {
        QStringList items;
        for (QAction* action : menu->actions())
            items << (action->isSeparator()
                          ? QString("-")
                          : action->text() + (action->isEnabled() ? "" : " (off)"));
        return items;
    };
    for (const char* name : fields) {
        SCOPED_TRACE(name);
        auto* field = get<QLineEdit>(name);
        QMenu* menu = openmenu(field);
        ASSERT_NE(menu, nullptr);
        QStringList texts;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text();
        menu->close();
        // The bit fields' menus go on with their own items.
        bool bits = QByteArray(name) >= "Text4";
        EXPECT_EQ(bits ? texts.mid(0, expected.size()) : texts, expected);
        // The field's menu begins as the toolkit's, item for item and state
        // for state, but for a 粘贴 enabled without reading the clipboard.
        QGuiApplication::clipboard()->setText("1");
        for (int state = 0; state < 3; ++state) {
            field->clear();
            if (state > 0)
                field->insert("1");
            if (state > 1)
                field->selectAll();
            QMenu* ours = openmenu(field);
            ASSERT_NE(ours, nullptr);
            std::unique_ptr<QMenu> toolkits(field->createStandardContextMenu());
            const QStringList standard = items(toolkits.get());
            EXPECT_EQ(items(ours).mid(0, bits ? standard.size() : -1), standard) << state;
            ours->close();
        }
    }
}

TEST_F(Input, AssistiveToolsReadTheOutputsCurrentText) {
    // The same interface is kept across the conversion below, so it has to report the label's text
    // as it is at each call, not as it was when first queried.
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(get("Label2"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->role(), QAccessible::StaticText);
    // While the label is empty its name falls back to a fixed word, so a reader still has
    // something to say; the character count stays 0 because that word is not part of the content.
    EXPECT_EQ(label->text(QAccessible::Name), "输出"); // nothing computed yet
    ASSERT_NE(label->textInterface(), nullptr);
    EXPECT_EQ(label->textInterface()->characterCount(), 0);

    fill({"+", "3.14159", "0"});
    get<QPushButton>("Command2")->click();
    const QString bits = "01000000010010010000111111010000";
    EXPECT_EQ(label->text(QAccessible::Name), bits);
    EXPECT_TRUE(label->text(QAccessible::Description).startsWith("十六进制：0x40490FD0"));
    EXPECT_EQ(label->textInterface()->text(0, -1), bits);
    EXPECT_EQ(label->textInterface()->characterCount(), 32);

    // Each digit's box lies in the label, left to right on one line.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Character boxes are given in screen coordinates, so the label's rectangle is mapped to the
    // screen before they are compared.
    QRect area(get("Label2")->mapToGlobal(QPoint(0, 0)), get("Label2")->size());
    QRect previous;
    for (int i = 0; i < 32; ++i) {
        QRect box = label->textInterface()->characterRect(i);
        ASSERT_TRUE(area.contains(box)) << i;
        if (i > 0) {
            EXPECT_EQ(box.top(), previous.top());
            // QRect::right() is the last column inside the box, one less than left plus width, so
            // boxes that touch pass, and so does an overlap of a single column.
            EXPECT_GE(box.left(), previous.right());
        }
        // Checks the reverse lookup against the forward one: the middle of the box for digit i
        // must lead back to i.
        EXPECT_EQ(label->textInterface()->offsetAtPoint(box.center()), i);
        previous = box;
    }
}

TEST_F(Input, EveryControlHasARoleAndAName) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QList<QWidget*> all = form.findChildren<QWidget*>();
    // findChildren returns descendants only, so the window itself is added by hand.
    all.prepend(&form);
    int named = 0;
    for (QWidget* w : all) {
        // Widgets without a name and those with the qt_ prefix are the toolkit's own inner parts,
        // not controls of the form, and would upset the count below.
        if (w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
            continue;
        SCOPED_TRACE(w->objectName().toStdString());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(iface, nullptr);
        EXPECT_NE(iface->role(), QAccessible::NoRole);
        // Client is the role Qt gives a plain widget by default, so it tells a reader nothing
        // about what the control is.
        EXPECT_NE(iface->role(), QAccessible::Client);
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty());
        ++named;
    }
    // The exact count keeps the loop from passing by skipping: a control that lost its object name
    // would not be checked, but would bring the number down to 15. Adding a named control means
    // raising it.
    EXPECT_EQ(named, 16); // the window and its fifteen controls
    EXPECT_EQ(QAccessible::queryAccessibleInterface(get("Picture1"))->role(), QAccessible::Graphic);
}
