#include "arithmeticwindow.h"

#include "accessibility.h"
#include "arithmetic/arithmetic.h"
#include "bitfields.h"
#include "fonts.h"
#include "keyboard.h"
#include "pasteguard.h"
#include "qtext.h"
#include "wholecharacters.h"
#include "writers/arithmeticphrases.h"
#include "writers/notation.h"
#include "writers/phrases.h"
#include "writers/writers.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace tessarin;

namespace {

constexpr Operation kOperations[] = {Operation::add, Operation::subtract, Operation::multiply,
                                     Operation::divide};

QLineEdit* operandfield(QWidget* parent, const char* name, const QString& accessiblename,
                        const MessageShower& showmessage) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setAccessibleName(accessiblename);
    edit->setFont(fieldfont());
    keepcharacterswhole(edit, kLongestNumberText, msgOperandLength, showmessage);
    guardpastes(edit, showmessage);
    return edit;
}

QLabel* caption(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

ArithmeticWindow::ArithmeticWindow(BitFields* bitfields, MessageShower showmessage, QWidget* owner)
    : QWidget(owner, Qt::Window), bitfields(bitfields) {
    setObjectName(QStringLiteral("ArithmeticWindow"));
    setWindowTitle(QStringLiteral("浮点运算"));
    describewindow(this);
    setFont(captionfont());

    xfield = operandfield(this, "ArithmeticX", QStringLiteral("x"), showmessage);
    yfield = operandfield(this, "ArithmeticY", QStringLiteral("y"), showmessage);
    const QString hint =
        QStringLiteral("十进制数（如 0.1、-2.5e3）或带 H 的机器数（如 C1040000H）");
    xfield->setPlaceholderText(hint);
    yfield->setPlaceholderText(hint);

    operation = new QComboBox(this);
    operation->setObjectName(QStringLiteral("ArithmeticOperation"));
    operation->setAccessibleName(QStringLiteral("运算"));
    for (const char16_t* name : {u"+ 加", u"- 减", u"× 乘", u"÷ 除"})
        operation->addItem(qtext(name));

    single = new QRadioButton(QStringLiteral("单精度(&S)"), this);
    single->setObjectName(QStringLiteral("ArithmeticSingle"));
    twice = new QRadioButton(QStringLiteral("双精度(&D)"), this);
    twice->setObjectName(QStringLiteral("ArithmeticDouble"));
    single->setChecked(true);
    auto* precisions = new QButtonGroup(this);
    precisions->addButton(single);
    precisions->addButton(twice);

    rounding = new QComboBox(this);
    rounding->setObjectName(QStringLiteral("ArithmeticRounding"));
    rounding->setAccessibleName(QStringLiteral("舍入方式"));
    for (Direction direction : alldirections)
        rounding->addItem(qtext(directionname(direction)));

    problem = new QLabel(this);
    problem->setObjectName(QStringLiteral("ArithmeticProblem"));
    problem->setWordWrap(true);
    problem->setTextFormat(Qt::PlainText);

    view = new QTextBrowser(this);
    view->setObjectName(QStringLiteral("ArithmeticWorking"));
    view->setAccessibleName(QStringLiteral("运算步骤"));
    view->setOpenLinks(false);
    // Read with the keyboard too: arrows, Page Down and Ctrl+End move through it.
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view->setTabChangesFocus(true); // nothing to type: Tab goes on to the buttons

    sendbutton = new QPushButton(QStringLiteral("写入主窗口(&W)"), this);
    sendbutton->setObjectName(QStringLiteral("ArithmeticSend"));
    sendbutton->setToolTip(QStringLiteral("把单精度结果写入主窗口的 IEEE754 位字段（可以撤销）"));
    copybutton = new QPushButton(QStringLiteral("全部复制(&C)"), this);
    copybutton->setObjectName(QStringLiteral("ArithmeticCopy"));
    auto* close = new QPushButton(QStringLiteral("关闭"), this);
    close->setObjectName(QStringLiteral("ArithmeticClose"));
    for (QPushButton* button : {sendbutton, copybutton, close}) {
        button->setAutoDefault(false);
        pressonreturn(button);
    }

    auto* form = new QGridLayout;
    form->addWidget(caption(this, QStringLiteral("&x："), xfield), 0, 0);
    form->addWidget(xfield, 0, 1, 1, 3);
    form->addWidget(caption(this, QStringLiteral("运算(&O)："), operation), 1, 0);
    form->addWidget(operation, 1, 1);
    form->addWidget(caption(this, QStringLiteral("&y："), yfield), 2, 0);
    form->addWidget(yfield, 2, 1, 1, 3);
    form->addWidget(new QLabel(QStringLiteral("精度："), this), 3, 0);
    form->addWidget(single, 3, 1);
    form->addWidget(twice, 3, 2);
    form->addWidget(caption(this, QStringLiteral("舍入方式(&R)："), rounding), 4, 0);
    form->addWidget(rounding, 4, 1, 1, 2);
    form->setColumnStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(sendbutton);
    buttons->addWidget(copybutton);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(problem);
    layout->addWidget(view, 1);
    layout->addLayout(buttons);

    setTabOrder(xfield, operation);
    setTabOrder(operation, yfield);
    setTabOrder(yfield, single);
    setTabOrder(single, twice);
    setTabOrder(twice, rounding);
    setTabOrder(rounding, view);
    setTabOrder(view, sendbutton);
    setTabOrder(sendbutton, copybutton);
    setTabOrder(copybutton, close);

    connect(xfield, &QLineEdit::textChanged, this, &ArithmeticWindow::work);
    connect(yfield, &QLineEdit::textChanged, this, &ArithmeticWindow::work);
    connect(operation, &QComboBox::currentIndexChanged, this, &ArithmeticWindow::work);
    connect(rounding, &QComboBox::currentIndexChanged, this, &ArithmeticWindow::work);
    connect(single, &QRadioButton::toggled, this, &ArithmeticWindow::work);
    connect(sendbutton, &QPushButton::clicked, this, &ArithmeticWindow::send);
    connect(copybutton, &QPushButton::clicked, this, &ArithmeticWindow::copyall);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    work();
    resize(720, 680);
}

void ArithmeticWindow::open(std::optional<Single> x) {
    if (x) {
        single->setChecked(true);
        xfield->setText(qtext(machinenumber(x->bits(), shapeof(Precision::single))));
    }
    show();
    raise();
    activateWindow();
    (x ? yfield : xfield)->setFocus();
}

void ArithmeticWindow::work() {
    Precision precision = twice->isChecked() ? Precision::double_ : Precision::single;
    OperandReading x = readoperand(xfield->text().toStdU16String(), precision);
    OperandReading y = readoperand(yfield->text().toStdU16String(), precision);
    result.reset();
    if (!x.operand || !y.operand) {
        problem->setText(x.message ? QStringLiteral("x：") + qtext(x.message->prompt())
                                   : QStringLiteral("y：") + qtext(y.message->prompt()));
        problem->show();
        plain.clear();
        rich.clear();
        view->clear();
    } else {
        problem->hide();
        problem->clear();
        ArithmeticWorking working = arithmeticworking(
            *x.operand, kOperations[std::max(0, operation->currentIndex())], *y.operand,
            alldirections[static_cast<std::size_t>(std::max(0, rounding->currentIndex()))]);
        Document document = phrase(working);
        plain = qtext(plaintext(document));
        rich = qtext(html(document));
        view->setHtml(rich);
        if (precision == Precision::single)
            result = Single(static_cast<std::uint32_t>(working.result.bits));
    }
    sendbutton->setEnabled(result.has_value());
    copybutton->setEnabled(!plain.isEmpty());
}

void ArithmeticWindow::send() {
    if (!result)
        return;
    bitfields->write(*result);
    emit sent();
}

void ArithmeticWindow::copyall() {
    auto* data = new QMimeData;
    data->setText(plain);
    data->setHtml(rich);
    QGuiApplication::clipboard()->setMimeData(data);
}

void ArithmeticWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
