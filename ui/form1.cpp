#include "form1.h"

#include "accessibility.h"
#include "arithmeticwindow.h"
#include "bitcells.h"
#include "bitfields.h"
#include "fieldmenu.h"
#include "fonts.h"
#include "framestyle.h"
#include "images.h"
#include "keyboard.h"
#include "orderswindow.h"
#include "outputlabel.h"
#include "pasteguard.h"
#include "patternpaste.h"
#include "qtext.h"
#include "screenfit.h"
#include "stepping.h"
#include "stepswindow.h"
#include "wholecharacters.h"
#include "working/decodeworking.h"
#include "working/encodeworking.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

// Layout units: 15 twips to a device-independent pixel.
constexpr int kTwipsPerPixel = 15;
// Integer division, exact as long as each argument is a multiple of 15; any other would be cut to
// the pixel below. Frame1's (120, 1320, 4095, 735) becomes (8, 88, 273, 49).
constexpr QRect twips(int left, int top, int width, int height) {
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
            height / kTwipsPerPixel};
}

// Both sizes go into one icon, and the toolkit picks the one nearer to what a title bar or task
// switcher asks for.
QIcon windowicon() {
    QIcon icon;
    for (int size : {16, 32})
        icon.addPixmap(compiledimage(QStringLiteral(":/icon-%1.rgba").arg(size)));
    return icon;
}

// The parent goes last, where the widgets' constructors take it, and then owns the widget, so
// nothing here deletes one. make<QLabel>(Frame1, "Label1", text) calls QLabel(text, Frame1).
template <typename Widget, typename... Args>
Widget* make(QWidget* parent, const char* name, Args&&... args) {
    auto* widget = new Widget(std::forward<Args>(args)..., parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Every field's pastes are taken whole or refused with `toolong`; a typed edit
// too long for it is refused with a Message where `refusetyped`, else cut.
// Its menu is made by the caller (a FieldMenu).
QLineEdit* field(QWidget* parent, const char* name, const QString& accessiblename, int limit,
                 const tessarin::Message& toolong, const MessageShower& showmessage,
                 bool refusetyped = false) {
    auto* edit = make<QLineEdit>(parent, name);
    edit->setFont(fieldfont());
    edit->setAccessibleName(accessiblename);
    edit->setTextMargins(0, 0, 0, 0);
    keepcharacterswhole(edit, limit, toolong, refusetyped ? showmessage : MessageShower{});
    guardpastes(edit, showmessage);
    return edit;
}

} // namespace

Form1::Form1(MessageShower showmessage, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      showmessage(std::move(showmessage)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tessarin"));
    describewindow(this);
    setWindowIcon(windowicon());
    setFixedSize(4320 / kTwipsPerPixel, 5625 / kTwipsPerPixel);
    setFont(captionfont());

    createcontrols();
    placecontrols();
    settaborder();
    connectactions();

    fitscreens(size());
    Command3->setFocus();
}

void Form1::createcontrols() {
    Picture1 = make<BitCells>(this, "Picture1");

    Frame1 = make<QGroupBox>(this, "Frame1", QStringLiteral("十进制格式浮点数："));
    Text1 = field(Frame1, "Text1", QStringLiteral("符号"), 1, tessarin::msgSignLength, showmessage);
    // A too long edit of the mantissa or power, even typed, is refused with a
    // Message: a cut number would be a wrong one.
    Text2 = field(Frame1, "Text2", QStringLiteral("尾数"), kLongestNumberText,
                  tessarin::msgFieldLength, showmessage, true);
    Label1 = make<QLabel>(Frame1, "Label1", QStringLiteral("E"));
    Label1->setFont(fieldfont());
    Text3 = field(Frame1, "Text3", QStringLiteral("指数"), kLongestNumberText,
                  tessarin::msgFieldLength, showmessage, true);

    Frame2 = make<QGroupBox>(this, "Frame2", QStringLiteral("IEEE754格式浮点数："));
    Text4 = field(Frame2, "Text4", QStringLiteral("符号位"), 1, tessarin::msgSignBitLength,
                  showmessage);
    Text5 = field(Frame2, "Text5", QStringLiteral("阶码位"), 8, tessarin::msgExponentBitsLength,
                  showmessage);
    Text6 = field(Frame2, "Text6", QStringLiteral("尾数位"), 23, tessarin::msgFractionBitsLength,
                  showmessage);
    bitfields = new BitFields({Text4, Text5, Text6});
    Picture1->follow(bitfields);
    auto* stepping = new Stepping(bitfields);
    QList<QAction*> pastes = addpatternpaste(bitfields, showmessage);
    auto* compare = new QAction(QStringLiteral("比较各字序…"), this);
    connect(compare, &QAction::triggered, this, &Form1::compareorders);
    pastes.append(compare);
    for (QLineEdit* edit : {Text1, Text2, Text3})
        new FieldMenu(edit, showmessage);
    for (QLineEdit* edit : bitfields->fields()) {
        auto* menu = new FieldMenu(edit, showmessage, bitfields); // 撤销 takes whole patterns too
        menu->addsection(pastes);
        menu->addsection(stepping->actions());
    }
    // Both write the fields as one edit, then convert as 十进制 does.
    connect(Picture1, &BitCells::bitflipped, this, &Form1::Command1_Click);
    connect(stepping, &Stepping::stepped, this, &Form1::Command1_Click);

    Frame3 = make<QGroupBox>(this, "Frame3", QStringLiteral("输出："));
    Label2 = make<OutputLabel>(Frame3, "Label2");
    // In the output's menu, and a key anywhere in the window.
    showstepsitem = new QAction(QStringLiteral("显示转换步骤…"), this);
    showstepsitem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    showstepsitem->setEnabled(false); // until a conversion has a working
    Label2->addAction(showstepsitem);
    auto* arithmeticitem = new QAction(QStringLiteral("浮点运算…"), this);
    arithmeticitem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    Label2->addAction(arithmeticitem);
    connect(arithmeticitem, &QAction::triggered, this, &Form1::openarithmetic);

    Command1 = make<QPushButton>(this, "Command1", QStringLiteral("十进制"));
    Command2 = make<QPushButton>(this, "Command2", QStringLiteral("二进制"));
    Command3 = make<QPushButton>(this, "Command3", QStringLiteral("清空"));
    for (QPushButton* button : {Command1, Command2, Command3}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        pressonreturn(button);
    }
    auto* frames = new FrameStyle;
    frames->setParent(this);
    for (QGroupBox* frame : {Frame1, Frame2, Frame3})
        frame->setStyle(frames);
    for (QWidget* passive : {static_cast<QWidget*>(Picture1), static_cast<QWidget*>(Frame1),
                             static_cast<QWidget*>(Frame2), static_cast<QWidget*>(Frame3),
                             static_cast<QWidget*>(Label1)})
        passive->setFocusPolicy(Qt::NoFocus);
}

// Children of a frame are placed relative to it: Text1 at (8, 16) inside Frame1 at (8, 88) lies at
// (16, 104) in the window.
void Form1::placecontrols() {
    Picture1->setGeometry(twips(0, 0, 4335, 1215));
    Frame1->setGeometry(twips(120, 1320, 4095, 735));
    Text1->setGeometry(twips(120, 240, 270, 375));
    Text2->setGeometry(twips(600, 240, 2055, 375));
    Label1->setGeometry(twips(2880, 240, 255, 375));
    Text3->setGeometry(twips(3240, 240, 615, 375));
    Frame2->setGeometry(twips(120, 2160, 4095, 1455));
    Text4->setGeometry(twips(240, 240, 255, 375));
    Text5->setGeometry(twips(840, 240, 1335, 375));
    Text6->setGeometry(twips(240, 840, 3615, 435));
    Frame3->setGeometry(twips(120, 3720, 4095, 1095));
    Label2->setGeometry(twips(120, 240, 3855, 735));
    Command1->setGeometry(twips(120, 5040, 1215, 495));
    Command2->setGeometry(twips(1560, 5040, 1215, 495));
    Command3->setGeometry(twips(3000, 5040, 1215, 495));
}

// Links neighbours pair by pair from the front, as setTabOrder() needs: each call puts the second
// widget right after the first, so another order of calls could break links already made. The
// chain starts at Command3, which also gets the first focus.
void Form1::settaborder() {
    QWidget* chain[] = {Command3, Command1, Command2, Text1, Text2, Text3, Text4, Text5, Text6};
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i)
        setTabOrder(chain[i], chain[i + 1]);
}

void Form1::connectactions() {
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(showstepsitem, &QAction::triggered, this, &Form1::opensteps);
    connect(bitfields, &BitFields::patternchanged, Label2, &OutputLabel::followpattern);
    // An undone edit converts again, as 十进制 does: the output never describes
    // a pattern that the fields no longer hold, and goes blank with no pattern,
    // its details and working with it.
    connect(bitfields, &BitFields::restored, this, [this] {
        if (bitfields->pattern())
            return Command1_Click();
        Label2->clear();
        Label2->showdetails(std::nullopt);
        forgetsteps();
    });
}

void Form1::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() != QContextMenuEvent::Keyboard)
        return QWidget::contextMenuEvent(event);
    Label2->showmenu();
}

void Form1::showsteps(WorkingSource source) {
    steps = std::move(source);
    showstepsitem->setEnabled(!std::holds_alternative<NoWorking>(steps));
    if (stepswindow)
        stepswindow->setsource(steps);
}

void Form1::forgetsteps() {
    showsteps(NoWorking{});
    if (stepswindow)
        stepswindow->close(); // its working is of an output no longer shown
}

// A result it sends converts as 十进制 does.
void Form1::openarithmetic() {
    if (!arithmetic) {
        arithmetic = new ArithmeticWindow(bitfields, showmessage, this);
        connect(arithmetic, &ArithmeticWindow::sent, this, &Form1::Command1_Click);
    }
    arithmetic->open(bitfields->pattern());
}

void Form1::opensteps() {
    if (!stepswindow) {
        stepswindow = new StepsWindow(this);
        stepswindow->setsource(steps);
    }
    stepswindow->open();
}

void Form1::Command2_Click() {
    try {
        tessarin::DecimalFields fields{Text1->text().toStdU16String(),
                                       Text2->text().toStdU16String(),
                                       Text3->text().toStdU16String()};
        auto outcome = tessarin::encodesingle(fields);
        // The window works it from the number read, an overflow too: it says why.
        if (!outcome.message || tessarin::encodeworking(outcome))
            showsteps(outcome.typed);
        if (outcome.message) {
            showmessage(this, *outcome.message);
            return;
        }
        Label2->setText(qtext(outcome.bits()));
        bitfields->write(outcome.single);
        Label2->showdetails(tessarin::encodeddetails(outcome));
    } catch (...) {
        showmessage(this, tessarin::msgUnknown);
    }
}

void Form1::Command1_Click() {
    try {
        const tessarin::BinaryFields& fields = bitfields->texts();
        auto outcome = tessarin::decodesingle(fields);
        if (outcome.message)
            showmessage(this, *outcome.message); // alone, or before its output
        if (outcome.output().empty())
            return;
        Label2->setText(qtext(outcome.output()));
        Label2->showdetails(tessarin::decodeddetails(outcome));
        if (auto working = tessarin::decodeworking(fields, outcome))
            showsteps(std::move(*working));
    } catch (...) {
        showmessage(this, tessarin::msgUnknown);
    }
}

// The window is made once and kept; a chosen single converts as 十进制 does.
void Form1::compareorders() {
    if (!orderswindow) {
        orderswindow = new OrdersWindow(bitfields, showmessage, this);
        connect(orderswindow, &OrdersWindow::written, this, &Form1::Command1_Click);
    }
    orderswindow->openwithclipboard();
}

// The bit fields are emptied through BitFields, so that their undo history goes too and Ctrl+Z
// cannot bring the old pattern back. If they held a pattern, its loss is announced by
// patternchanged, which is how Label2 and the banner hear of it.
void Form1::Command3_Click() {
    bitfields->clear();
    for (QLineEdit* field : {Text1, Text2, Text3})
        field->clear();
}
