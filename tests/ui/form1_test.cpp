// The window offscreen: its controls as laid out, and its three actions.
#include "conversion/messages.h"
#include "form1fixture.h"
#include "images.h"
#include "patternpaste.h"
#include "qtext.h"
#include "wholecharacters.h"

#include <QAction>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using tessarin::Message;

namespace {

// What one control must look like. The geometry is relative to the parent, and caption is compared
// only where maxlength is 0.
struct Control {
    const char* name;
    const char* kind;
    const char* parent;
    QRect geometry; // in pixels, 15 twips each
    const char* caption;
    int maxlength; // 0: not a text field; -1: no limit
    // Whether the font must be the Song face at 14.25 points, upright and of normal weight. Where
    // it is false, the font is not checked from this table.
    bool songfont;
    const char* accessible;
};

// This has to list all controls, since the layout test also compares the number of rows with the
// number of widgets found. Text1 at (8, 16) in Frame1 at (8, 88) lies at (16, 104) in the window.
const Control controls[] = {
    {"Picture1", "BitCells", "Form1", {0, 0, 289, 81}, "", 0, false, "Tessarin"},
    {"Frame1", "QGroupBox", "Form1", {8, 88, 273, 49}, "十进制格式浮点数：", 0, false, ""},
    {"Text1", "QLineEdit", "Frame1", {8, 16, 18, 25}, "", 1, true, "符号"},
    {"Text2", "QLineEdit", "Frame1", {40, 16, 137, 25}, "", -1, true, "尾数"},
    {"Label1", "QLabel", "Frame1", {192, 16, 17, 25}, "E", 0, true, ""},
    {"Text3", "QLineEdit", "Frame1", {216, 16, 41, 25}, "", -1, true, "指数"},
    {"Frame2", "QGroupBox", "Form1", {8, 144, 273, 97}, "IEEE754格式浮点数：", 0, false, ""},
    {"Text4", "QLineEdit", "Frame2", {16, 16, 17, 25}, "", 1, true, "符号位"},
    {"Text5", "QLineEdit", "Frame2", {56, 16, 89, 25}, "", 8, true, "阶码位"},
    {"Text6", "QLineEdit", "Frame2", {16, 56, 241, 29}, "", 23, true, "尾数位"},
    {"Frame3", "QGroupBox", "Form1", {8, 248, 273, 73}, "输出：", 0, false, ""},
    {"Label2", "OutputLabel", "Frame3", {8, 16, 257, 49}, "", 0, false, ""},
    {"Command1", "QPushButton", "Form1", {8, 336, 81, 33}, "十进制", 0, false, ""},
    {"Command2", "QPushButton", "Form1", {104, 336, 81, 33}, "二进制", 0, false, ""},
    {"Command3", "QPushButton", "Form1", {200, 336, 81, 33}, "清空", 0, false, ""},
};

// The text a control shows, by its kind. A null widget fails all the casts and gives an empty
// string too.
QString caption(QWidget* w) {
    if (auto* box = qobject_cast<QGroupBox*>(w))
        return box->title();
    if (auto* button = qobject_cast<QPushButton*>(w))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* field = qobject_cast<QLineEdit*>(w))
        return field->text();
    return {}; // the banner: a picture
}

class Window : public Form1Test {
protected:
    QWidget* widget(const char* name) { return get(name); }

    // Every input field and the output, in one list, to compare before and after.
    QStringList state() {
        QStringList all;
        for (auto name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"})
            all << text(name);
        return all << output();
    }
};

} // namespace

TEST_F(Window, HasTitleFixedSizeAndControlsAsLaidOut) {
    EXPECT_EQ(form.windowTitle(), "Tessarin");
    EXPECT_EQ(form.size(), QSize(288, 375));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_NE(form.windowFlags() & Qt::WindowType_Mask, Qt::Tool); // closing it must quit
    EXPECT_FALSE(form.windowIcon().isNull());

    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        QWidget* w = widget(c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_STREQ(w->metaObject()->className(), c.kind);
        EXPECT_EQ(w->parentWidget()->objectName(), c.parent);
        EXPECT_EQ(w->geometry(), c.geometry);
        if (c.maxlength == 0)
            EXPECT_EQ(caption(w), QString::fromUtf8(c.caption));
        else
            EXPECT_EQ(characterlimit(qobject_cast<QLineEdit*>(w)),
                      c.maxlength < 0 ? kLongestNumberText : c.maxlength);
        EXPECT_EQ(w->accessibleName(), QString::fromUtf8(c.accessible));
        if (c.songfont) {
            // QFontInfo reports the face really in use, whereas QFont would only repeat the one
            // asked for. Which of the three it is depends on the fonts installed.
            EXPECT_TRUE(QStringList({"宋体", "SimSun", "Tessarin Song"})
                            .contains(QFontInfo(w->font()).family()));
            // 14.25 points are 19 pixels at 96 dots per inch.
            EXPECT_DOUBLE_EQ(w->font().pointSizeF(), 14.25);
            EXPECT_EQ(w->font().weight(), QFont::Normal);
            EXPECT_FALSE(w->font().italic() || w->font().underline() || w->font().strikeOut());
        }
        // Only text fields and buttons may take the focus. The banner, frames and labels, the
        // output included, must refuse it.
        bool focusable = c.maxlength != 0 || QLatin1String(c.kind) == "QPushButton";
        EXPECT_EQ(w->focusPolicy() != Qt::NoFocus, focusable);
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            EXPECT_FALSE(button->isDefault() || button->autoDefault());
        }
        EXPECT_TRUE(w->isEnabled());
        if (auto* field = qobject_cast<QLineEdit*>(w)) {
            EXPECT_FALSE(field->isReadOnly());
            EXPECT_TRUE(field->text().isEmpty());
        }
    }
    // Counts the widgets below parent, either direct children or at any depth, depending on the
    // options.
    auto controlsin = [](QWidget* parent, Qt::FindChildOptions options) {
        QList<QWidget*> children = parent->findChildren<QWidget*>(QString(), options);
        // Menus are windows of their own, not controls.
        return std::count_if(children.begin(), children.end(),
                             [](QWidget* w) { return !w->isWindow(); });
    };
    // Direct children only for the form, or the frames' contents would be counted twice. That
    // makes 7 in the form, then 4, 3 and 1 in the frames: 15, the number of rows. A control added
    // to the window without a row fails here.
    EXPECT_EQ(controlsin(&form, Qt::FindDirectChildrenOnly) +
                  controlsin(widget("Frame1"), Qt::FindChildrenRecursively) +
                  controlsin(widget("Frame2"), Qt::FindChildrenRecursively) +
                  controlsin(widget("Frame3"), Qt::FindChildrenRecursively),
              static_cast<std::ptrdiff_t>(std::size(controls)));
}

// Where SimSun is installed it may be used instead, so the shipped faces can only be expected
// without it.
TEST_F(Window, FacesAreTheShippedOnesWhereSimSunIsMissing) {
    if (QFontDatabase::hasFamily("宋体") || QFontDatabase::hasFamily("SimSun"))
        GTEST_SKIP() << "SimSun is installed";
    EXPECT_EQ(QFontInfo(widget("Text2")->font()).family(), "Tessarin Song");
    EXPECT_EQ(QFontInfo(widget("Label1")->font()).family(), "Tessarin Song");
    for (auto name : {"Form1", "Frame1", "Label2", "Command1"}) {
        // findChild searches below the form and never returns the form itself, so Form1 needs its
        // own case.
        QWidget* w = QLatin1String(name) == "Form1" ? &form : widget(name);
        EXPECT_EQ(QFontInfo(w->font()).family(), "Tessarin Hei") << name;
    }
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), "Tessarin Hei"); // message boxes
}

// Every text the window draws comes from the shipped faces, so no locale or
// fallback can change a glyph: a caption or message changed without cutting
// the fonts again (resources/fonts/cut.py) fails here.
TEST_F(Window, ShippedFacesHoldEveryCaptionAndMessage) {
    QString captions = QStringLiteral("确定"); // the message box's button
    for (QWidget* w : form.findChildren<QWidget*>())
        if (!qobject_cast<QLineEdit*>(w))
            captions += caption(w);
    for (const Message& m : tessarin::windowmessages)
        captions += qtext(m.prompt()) + qtext(m.title());
    // A raw font is one single face and does no fallback, so supportsCharacter tells whether the
    // face itself has the glyph. The family is asserted first, or the loop could be checking some
    // other font.
    QRawFont hei = QRawFont::fromFont(form.font());
    ASSERT_EQ(hei.familyName(), "Tessarin Hei");
    for (QChar c : captions)
        EXPECT_TRUE(hei.supportsCharacter(c)) << QString(c).toStdString();

    QRawFont song = QRawFont::fromFont(widget("Text6")->font());
    ASSERT_EQ(song.familyName(), "Tessarin Song");
    // The printable ASCII characters, from space to tilde; 0x7F is a control character.
    for (char16_t c = 0x20; c < 0x7F; ++c)
        EXPECT_TRUE(song.supportsCharacter(QChar(c))) << char(c);
}

// What the shipped faces lack, typed or pasted, comes from the installed
// Simplified Chinese faces: a full-width digit and a Han character whose
// Japanese form differs.
TEST_F(Window, TypedTextTheShippedFacesLackFallsBackToSimplifiedChinese) {
    struct Case {
        const char* field;
        const char* installed;
    } cases[] = {{"Text2", "Noto Serif CJK SC"}, {"Label2", "Noto Sans CJK SC"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Skipping ends the whole test, so both installed families are needed for it to run to its
        // end.
        if (!QFontDatabase::hasFamily(c.installed))
            GTEST_SKIP() << c.installed << " is not installed";
        // Glyph runs exist only after the text has been laid out, hence the one line created here.
        // The runs then show which face each part of the text was really taken from.
        QTextLayout layout(QStringLiteral("１骨"), widget(c.field)->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        ASSERT_FALSE(runs.isEmpty());
        for (const QGlyphRun& run : runs)
            EXPECT_EQ(run.rawFont().familyName().toStdString(), c.installed);
    }
}

// What the conversions write fits the room inside each field's frame and
// margins, and the 32 digits fit Label2, for any mix of 0 and 1.
TEST_F(Window, EveryWrittenTextFitsItsField) {
    // The longest text a conversion puts into each field: one sign, eight exponent digits, 23
    // fraction digits and one bit.
    struct Room {
        const char* name;
        int digits;
    } rooms[] = {{"Text4", 1}, {"Text5", 8}, {"Text6", 23}, {"Text1", 1}};
    for (const Room& room : rooms) {
        SCOPED_TRACE(room.name);
        QLineEdit* field = edit(room.name);
        QStyleOptionFrame option;
        option.initFrom(field);
        // initFrom copies only the general state of the widget. Without the frame width the style
        // could not take the frame off the contents rectangle.
        option.lineWidth =
            field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
        QRect contents =
            field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
        int room_px = contents.width() - 2 * 2; // QLineEdit's own horizontal margin
        QFontMetrics metrics(field->font());
        // A text of one repeated character is enough: if the widest digit fits at full length, so
        // does a mix with narrower ones.
        for (QChar digit : {u'0', u'1', u'+', u'-'}) {
            QString text(room.digits, digit);
            EXPECT_LE(metrics.horizontalAdvance(text), room_px) << text.toStdString();
            // The advance says where the next character would start; the bounding rectangle covers
            // ink reaching beyond it.
            EXPECT_LE(metrics.boundingRect(text).right(), room_px) << text.toStdString();
        }
    }
    auto* label2 = qobject_cast<QLabel*>(widget("Label2"));
    QFontMetrics metrics(label2->font());
    for (const char* bits : {"00000000000000000000000000000000", "11111111111111111111111111111111",
                             "01000000010010010000111111010000"}) {
        EXPECT_LE(metrics.horizontalAdvance(bits), label2->contentsRect().width()) << bits;
        label2->setText(bits);
        // Wrapping would add a whole line to the height. The 4 pixels allow for a small margin and
        // are less than a second line needs.
        EXPECT_LE(label2->heightForWidth(label2->width()), metrics.height() + 4) << "wrapped";
    }
}

// Every control in a frame lies inside its border line, below the caption.
TEST_F(Window, FieldsLieInsideTheirFramesClearOfTheCaption) {
    for (auto name : {"Frame1", "Frame2", "Frame3"}) {
        SCOPED_TRACE(name);
        auto* frame = qobject_cast<QGroupBox*>(widget(name));
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        // initFrom knows nothing of the title or of the parts of a group box. Both are set by hand
        // so that the style can place the caption and the border.
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        QStyle* style = frame->style();
        QRect border =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, frame);
        QRect label =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        // One pixel less on each side, so that a child may touch the border line but not cover it.
        QRect inside = border.adjusted(1, 1, -1, -1);
        ASSERT_FALSE(label.isEmpty());
        EXPECT_LE(label.top(), border.top()); // the caption sits on the line
        EXPECT_GE(label.bottom(), border.top());
        for (QWidget* child :
             frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            EXPECT_TRUE(inside.contains(child->geometry())) << child->objectName().toStdString();
            // bottom() is the last row of the caption, not the one after it. Adding 2 therefore
            // leaves at least one empty row between the caption and the child.
            EXPECT_GE(child->y(), label.bottom() + 2) << child->objectName().toStdString();
        }
    }
}

TEST_F(Window, IconHoldsOnlyThe16And32PixelImages) {
    // The sizes are compared as a list, so a further size fails just as a missing one does.
    EXPECT_EQ(form.windowIcon().availableSizes(), QList<QSize>({{16, 16}, {32, 32}}));
}

// The window draws raw copies of the committed PNGs: a PNG rendered again
// without its copy would otherwise go unseen.
TEST(Images, RawCopiesMatchTheirPngs) {
    for (const char* name : {"banner", "banner@2x", "icon-16", "icon-32"}) {
        SCOPED_TRACE(name);
        QImage png(QString(TESSARIN_TEST_DATA "/../../resources/%1.png").arg(name));
        // Without this check, two images that both failed to load would compare equal.
        ASSERT_FALSE(png.isNull());
        QImage raw = compiledimage(QString(":/%1.rgba").arg(name)).toImage();
        // Images compare equal only in the same format. Premultiplying also removes the colour of
        // fully transparent pixels, which cannot be seen and may differ between the two.
        EXPECT_EQ(raw.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  png.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

TEST_F(Window, FocusStartsOnClearAndTabsInOrder) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The focus is looked at only once the window is exposed, so this is where it stands for the
    // user before any key is pressed.
    EXPECT_EQ(form.focusWidget(), widget("Command3"));

    QStringList chain;
    // The focus chain is a ring that also runs through widgets Tab does not stop at. The walk
    // starts at Command3, keeps those with TabFocus and ends on coming round again.
    QWidget* w = widget("Command3");
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != widget("Command3"));
    EXPECT_EQ(chain, QStringList({"Command3", "Command1", "Command2", "Text1", "Text2", "Text3",
                                  "Text4", "Text5", "Text6"}));
}

TEST_F(Window, MaximumLengthsHoldForTypingAndPasting) {
    // Ten digits are typed one by one; the first eight are taken and the last two dropped.
    QTest::keyClicks(edit("Text5"), "1000000011");
    EXPECT_EQ(text("Text5"), "10000000");
    // Here 23 of the 40 inserted digits are kept, unlike the number fields below, which take a
    // text whole or not at all.
    edit("Text6")->insert(QString(40, '1'));
    EXPECT_EQ(text("Text6").size(), 23);
    // Exactly the limit is accepted in Text2, and one character more is refused in Text3, which
    // tests the bound from both sides.
    edit("Text2")->insert(QString(kLongestNumberText, '7'));
    EXPECT_EQ(text("Text2").size(), kLongestNumberText);
    edit("Text3")->insert(QString(kLongestNumberText + 1, '7'));
    EXPECT_EQ(text("Text3"), ""); // refused whole, never cut
}

TEST_F(Window, OutputIsSelectableAndCopyableButNeverFocused) {
    auto* label2 = qobject_cast<QLabel*>(widget("Label2"));
    EXPECT_TRUE(label2->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_EQ(label2->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(label2->textFormat(), Qt::PlainText);

    ASSERT_EQ(label2->contextMenuPolicy(), Qt::ActionsContextMenu);
    QList<QAction*> menu = label2->actions();
    ASSERT_EQ(menu.size(), 7);
    EXPECT_EQ(menu[0]->text(), "复制");
    EXPECT_EQ(menu[1]->text(), "复制十六进制");
    EXPECT_EQ(menu[2]->text(), "复制精确值");
    EXPECT_EQ(menu[3]->text(), "复制为");
    EXPECT_EQ(menu[4]->text(), "全选");
    EXPECT_EQ(menu[5]->text(), "显示转换步骤…");
    EXPECT_EQ(menu[6]->text(), "浮点运算…");

    label2->setText("01000000010010010000111111010000");
    menu[0]->trigger(); // nothing selected: the whole output
    EXPECT_EQ(QGuiApplication::clipboard()->text(), label2->text());
    label2->setSelection(1, 8);
    menu[0]->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "10000000");
    menu[4]->trigger();
    EXPECT_EQ(label2->selectedText(), label2->text());
}

// 复制为 copies the single just converted in the forms C, memory dumps and
// register tables use; before any conversion, and for forms C has no literal
// for, its items are disabled.
TEST_F(Window, CopyAsGivesTheSingleInEachForm) {
    QMenu* copyas = qobject_cast<QLabel*>(widget("Label2"))->actions()[3]->menu();
    ASSERT_TRUE(copyas);
    EXPECT_FALSE(copyas->menuAction()->isEnabled());

    // 3.1415927 converts to 0x40490FDB, whose four bytes all differ, so a wrong byte or word order
    // shows in the copied text.
    fill({"+", "3.1415927", "0"});
    click("Command2");
    ASSERT_TRUE(copyas->menuAction()->isEnabled());
    const char* const expected[] = {
        "0x1.921fb6p+1f", "3.1415927f",   "0x40490FDB", "DB 0F 49 40", "{ 0xDB, 0x0F, 0x49, 0x40 }",
        "0x4049 0x0FDB",  "0x0FDB 0x4049"};
    QList<QAction*> items = copyas->actions();
    // The seven forms listed above, plus the submenu of word orders at the end.
    ASSERT_EQ(items.size(), std::ssize(expected) + 1);
    for (qsizetype i = 0; i < std::ssize(expected); ++i) {
        items[i]->trigger();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), expected[i]) << i;
        EXPECT_TRUE(items[i]->text().endsWith(expected[i])) << i; // the item shows what it copies
    }
    // Last, the four word orders as one set, in hex and then in decimals.
    QMenu* orders = items.back()->menu();
    ASSERT_TRUE(orders);
    EXPECT_EQ(items.back()->text(), "16 位寄存器（按字序）");
    // The orders ABCD, CDAB, BADC and DCBA, first in hexadecimal and then in decimal. 0x4049 is
    // 16457 and 0x0FDB is 4059; with their bytes swapped they are 0x4940, 18752, and 0xDB0F,
    // 56079.
    const char* const inorder[] = {"0x4049 0x0FDB", "0x0FDB 0x4049", "0x4940 0xDB0F",
                                   "0xDB0F 0x4940", "16457, 4059",   "4059, 16457",
                                   "18752, 56079",  "56079, 18752"};
    QStringList copied;
    for (QAction* item : orders->actions()) {
        // A separator copies nothing, so triggering it would record the previous text a second
        // time.
        if (item->isSeparator())
            continue;
        item->trigger();
        copied << QGuiApplication::clipboard()->text();
        EXPECT_TRUE(item->text().endsWith(copied.back()));
    }
    EXPECT_EQ(copied, QStringList(std::begin(inorder), std::end(inorder)));
    // The menu starts with a separator, which puts the first order at index 1. What follows the
    // tab is drawn in the column where menus show shortcuts.
    EXPECT_TRUE(orders->actions()[1]->text().startsWith("ABCD（大端，高字在前）\t"));

    fill({"", "", "", "0", "11111111", "00000000000000000000000"}); // +Infinity: no C literal
    click("Command1");
    // The first two items are float literals and cannot express infinity. The hexadecimal pattern
    // exists for it all the same.
    EXPECT_FALSE(items[0]->isEnabled() || items[1]->isEnabled());
    EXPECT_TRUE(items[2]->isEnabled());
}

TEST_F(Window, BinaryThenDecimalRoundTrip) {
    fill({"+", "3.14159", "0"});
    click("Command2");
    EXPECT_EQ(output(), "01000000010010010000111111010000");
    EXPECT_EQ(text("Text4"), "0");
    EXPECT_EQ(text("Text5"), "10000000");
    EXPECT_EQ(text("Text6"), "10010010000111111010000");
    click("Command1");
    EXPECT_EQ(output(), "+3.14159");
    EXPECT_TRUE(shown.empty());
}

TEST_F(Window, EachMessageLeavesEveryFieldAsItWas) {
    struct Case {
        QStringList fields;
        const char* button;
        Message expected;
    } cases[] = {
        {{}, "Command1", tessarin::msgSignBit},
        {{}, "Command2", tessarin::msgSignInput},
        {{"x", "1", "0", "0"}, "Command2", tessarin::msgSignInput},
        {{"+", "1", "39"}, "Command2", tessarin::msgUnknown},
        {{"", "", "", "0", "0111111"}, "Command1", tessarin::msgExponentLength},
        {{"", "", "", "0", "01111121"}, "Command1", tessarin::msgExponentDigit},
        {{"", "", "", "0", "01111111", "01e999"}, "Command1", tessarin::msgUnknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        shown.clear();
        fill(c.fields);
        qobject_cast<QLabel*>(widget("Label2"))->setText("earlier output");
        QStringList before = state();
        click(c.button);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], c.expected);
        EXPECT_EQ(state(), before);
    }
}

TEST_F(Window, ZeroDivisorMessageComesBeforeItsOutput) {
    fill({"", "", "", "0", "01111110", "e-999"});
    qobject_cast<QLabel*>(widget("Label2"))->setText("earlier output");
    click("Command1");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], tessarin::msgZeroDivisor);
    EXPECT_EQ(outputs[0], "earlier output");
    EXPECT_EQ(output(), "+0");
}

TEST_F(Window, ClearEmptiesTheInputsAndKeepsTheOutput) {
    fill({"+", "3.14159", "0"});
    click("Command2");
    click("Command3");
    // The six inputs are empty, the bit fields the conversion filled included, while the last
    // entry, Label2, keeps its 32 digits.
    EXPECT_EQ(state(), QStringList({"", "", "", "", "", "", "01000000010010010000111111010000"}));
    EXPECT_TRUE(shown.empty());
}

// Every box as the user sees it, against the texts written out here.
TEST(MessageBox, EachIsModalWithStopIconTitlePromptAndOneButton) {
    // The texts are written out here instead of being taken from the messages, so a change to a
    // message has to be made here as well.
    const struct {
        Message message;
        const char* title;
        const char* prompt;
    } boxes[] = {
        {tessarin::msgZeroDivisor, "错误", "出现了除数为零的情况。"},
        {tessarin::msgSignBit, "错误", "IEEE754格式浮点数符号位输入错误！"},
        {tessarin::msgExponentLength, "错误",
         "IEEE754格式浮点数阶码位输入错误，可能是不足位，请补齐"},
        {tessarin::msgExponentDigit, "错误", "阶码位出现了非二进制字符！"},
        {tessarin::msgUnknown, "警告", "发生未知错误，可能溢出了！"},
        {tessarin::msgSignInput, "警告！", "IEEE754格式浮点数符号位请输入+/-！"},
    };
    QWidget parent;
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.prompt);
        bool inspected = false;
        // showmessagebox returns only once the box is closed, so the checks have to run from
        // inside its event loop. The timer is set before the call and fires as soon as that loop
        // runs.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A failure here leaves only the lambda, not the test, which is why inspected is
            // checked again after the box has closed.
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->parentWidget(), &parent);
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
            EXPECT_EQ(box->windowTitle(), QString::fromUtf8(b.title));
            EXPECT_EQ(box->text(), QString::fromUtf8(b.prompt));
            EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
            EXPECT_EQ(box->button(QMessageBox::Ok)->text(), "确定");
            EXPECT_EQ(QFontInfo(box->font()).family(), "Tessarin Hei");
            // Set before the click, which closes the box and lets showmessagebox return.
            inspected = true;
            box->button(QMessageBox::Ok)->click();
        });
        showmessagebox(&parent, b.message);
        EXPECT_TRUE(inspected);
    }
}
