#include "orderswindow.h"

#include "accessibility.h"
#include "bitfields.h"
#include "fonts.h"
#include "keyboard.h"
#include "pasteguard.h"
#include "qtext.h"
#include "registerorders.h"
#include "wholecharacters.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using tessarin::FloatKind;
using tessarin::RegisterReading;
using tessarin::RegisterRefusal;

constexpr int kRegistersLimit = 200;
constexpr int kExpectedLimit = 100;
constexpr int kColumnGap = 14; // pixels between a column's widest text and the next

enum Column { name, hex, value, kind, mark, columns };

QString kindname(FloatKind kind) {
    switch (kind) {
    case FloatKind::zero:
        return QStringLiteral("零");
    case FloatKind::subnormal:
        return QStringLiteral("非规格化数");
    case FloatKind::normal:
        return QStringLiteral("规格化数");
    case FloatKind::infinity:
        return QStringLiteral("无穷大");
    case FloatKind::nan:
        return QStringLiteral("NaN");
    }
    return {};
}

// Why the registers or bytes do not read, and what they should be.
QString refusaltext(const RegisterReading& reading, bool bytes) {
    const QString item = qtext(reading.item);
    const QString count = QString::number(reading.count);
    switch (reading.refusal) {
    case RegisterRefusal::notanitem:
        return bytes
                   ? QStringLiteral("“%1”不是字节：每个字节写成一位或两位十六进制数字。").arg(item)
                   : QStringLiteral("“%1”不是寄存器：每个寄存器写成 0 到 65535（或 -32768 到 "
                                    "-1）的十进制数，或带 0x 的十六进制数。")
                         .arg(item);
    case RegisterRefusal::beyondrange:
        return QStringLiteral("“%1”超出了 16 位寄存器的范围（0 到 65535，或 -32768 到 -1）。")
            .arg(item);
    case RegisterRefusal::count:
    case RegisterRefusal::none:
        break;
    }
    if (reading.count == 0)
        return bytes ? QStringLiteral(
                           "请输入 4 个字节（单精度）或 8 个字节（双精度），如 40 49 0F DB。")
                     : QStringLiteral(
                           "请输入 2 个寄存器（单精度）或 4 个寄存器（双精度），如 4059 16457。");
    return bytes
               ? QStringLiteral("需要 4 个字节（单精度）或 8 个字节（双精度），这里有 %1 个。")
                     .arg(count)
               : QStringLiteral("需要 2 个寄存器（单精度）或 4 个寄存器（双精度），这里有 %1 个。")
                     .arg(count);
}

QLineEdit* field(QWidget* parent, const char* objectname, const QString& accessiblename, int limit,
                 const tessarin::Message& toolong, const MessageShower& showmessage) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(objectname));
    edit->setAccessibleName(accessiblename);
    keepcharacterswhole(edit, limit, toolong, showmessage);
    guardpastes(edit, showmessage);
    return edit;
}

} // namespace

OrdersWindow::OrdersWindow(BitFields* fields, MessageShower showmessage, QWidget* owner)
    : QWidget(owner, Qt::Window), fields(fields), showmessage(std::move(showmessage)) {
    setObjectName(QStringLiteral("OrdersWindow"));
    setWindowTitle(QStringLiteral("比较各字序"));
    describewindow(this);
    setFont(captionfont());
    createcontrols();
    placecontrols();
    readfields();
}

void OrdersWindow::createcontrols() {
    registers = field(this, "Registers", QStringLiteral("寄存器"), kRegistersLimit,
                      tessarin::msgRegistersLength, showmessage);
    registers->setPlaceholderText(QStringLiteral("如 4059 16457，或 0x4049 0x0FDB"));
    asregisters = new QRadioButton(QStringLiteral("16 位寄存器"), this);
    asregisters->setObjectName(QStringLiteral("AsRegisters"));
    asbytes = new QRadioButton(QStringLiteral("字节（十六进制）"), this);
    asbytes->setObjectName(QStringLiteral("AsBytes"));
    asregisters->setChecked(true);
    auto* readas = new QButtonGroup(this);
    readas->addButton(asregisters);
    readas->addButton(asbytes);
    expected = field(this, "Expected", QStringLiteral("期望值"), kExpectedLimit,
                     tessarin::msgExpectedLength, showmessage);
    expected->setPlaceholderText(QStringLiteral("如 230、200–250、约 3.14"));

    status = new QLabel(this);
    status->setObjectName(QStringLiteral("OrdersStatus"));
    status->setWordWrap(true);

    rows = new QTreeWidget(this);
    rows->setObjectName(QStringLiteral("OrderRows"));
    rows->setAccessibleName(QStringLiteral("各字序的读数"));
    rows->setColumnCount(columns);
    rows->setHeaderLabels({QStringLiteral("字序"), QStringLiteral("十六进制"), QStringLiteral("值"),
                           QStringLiteral("类别"), QStringLiteral("判断")});
    rows->setRootIsDecorated(false);
    rows->setUniformRowHeights(true);
    rows->setAllColumnsShowFocus(true);
    rows->setSelectionMode(QAbstractItemView::SingleSelection);
    rows->header()->setStretchLastSection(true);

    writebits = new QPushButton(QStringLiteral("写入位字段"), this);
    writebits->setObjectName(QStringLiteral("WriteBits"));
    copyhex = new QPushButton(QStringLiteral("复制十六进制"), this);
    copyhex->setObjectName(QStringLiteral("CopyHex"));
    copyvalue = new QPushButton(QStringLiteral("复制值"), this);
    copyvalue->setObjectName(QStringLiteral("CopyValue"));
    closebutton = new QPushButton(QStringLiteral("关闭"), this);
    closebutton->setObjectName(QStringLiteral("CloseOrders"));
    for (QPushButton* button : {writebits, copyhex, copyvalue, closebutton}) {
        button->setAutoDefault(false);
        pressonreturn(button);
    }

    auto edited = [this] {
        note.clear();
        readfields();
    };
    connect(registers, &QLineEdit::textChanged, this, edited);
    connect(expected, &QLineEdit::textChanged, this, edited);
    connect(asregisters, &QRadioButton::toggled, this, edited);
    connect(rows, &QTreeWidget::currentItemChanged, this, &OrdersWindow::followcurrent);
    connect(rows, &QTreeWidget::itemActivated, this, &OrdersWindow::choose);
    connect(writebits, &QPushButton::clicked, this, &OrdersWindow::choose);
    connect(copyhex, &QPushButton::clicked, this, [this] {
        if (const tessarin::OrderReading* row = currentrow())
            copy(qtext(row->hex));
    });
    connect(copyvalue, &QPushButton::clicked, this, [this] {
        if (const tessarin::OrderReading* row = currentrow())
            copy(qtext(row->valuetext));
    });
    connect(closebutton, &QPushButton::clicked, this, &QWidget::close);
}

void OrdersWindow::placecontrols() {
    auto* registerslabel = new QLabel(QStringLiteral("寄存器(&R)："), this);
    registerslabel->setBuddy(registers);
    auto* expectedlabel = new QLabel(QStringLiteral("期望值(&E)："), this);
    expectedlabel->setBuddy(expected);
    auto* readas = new QHBoxLayout;
    readas->addWidget(new QLabel(QStringLiteral("读作："), this));
    readas->addWidget(asregisters);
    readas->addWidget(asbytes);
    readas->addStretch();

    auto* inputs = new QGridLayout;
    inputs->addWidget(registerslabel, 0, 0);
    inputs->addWidget(registers, 0, 1);
    inputs->addLayout(readas, 1, 1);
    inputs->addWidget(expectedlabel, 2, 0);
    inputs->addWidget(expected, 2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(writebits);
    buttons->addWidget(copyhex);
    buttons->addWidget(copyvalue);
    buttons->addStretch();
    buttons->addWidget(closebutton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addWidget(status);
    layout->addWidget(rows, 1);
    layout->addLayout(buttons);

    QWidget* chain[] = {registers, asregisters, asbytes,   expected,   rows,
                        writebits, copyhex,     copyvalue, closebutton};
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i)
        setTabOrder(chain[i], chain[i + 1]);
    resize(720, 300);
}

void OrdersWindow::openwithclipboard() {
    QWidget* from = isVisible() ? static_cast<QWidget*>(this) : parentWidget();
    if (std::optional<QString> text = pastetext(from, showmessage, toolongmessage(registers))) {
        const std::u16string clip = text->toStdU16String();
        // Registers where they read as registers, else bytes; anything else
        // leaves what the window holds.
        const bool bytes = !tessarin::readregisters(clip).contents;
        if (bytes && !tessarin::readbytes(clip).contents) {
            note = QStringLiteral("剪贴板中不是寄存器或字节（如 4059 16457 或 40 49 0F DB）；"
                                  "可以在上面输入。");
            readfields();
        } else {
            registers->selectAll(); // the clipboard's registers replace the field's
            if (std::optional<QString> visible = wholepaste(registers, *text)) {
                const QSignalBlocker quietmode(asregisters), quiettext(registers);
                (bytes ? asbytes : asregisters)->setChecked(true);
                registers->setText(visible->trimmed());
                note.clear();
                readfields();
            } else {
                showpastemessage(from, showmessage, toolongmessage(registers));
            }
        }
    }
    show();
    raise();
    activateWindow();
    if (readings)
        rows->setFocus();
    else
        registers->setFocus();
}

void OrdersWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The fields read once, as they are now, into the rows.
void OrdersWindow::readfields() {
    const bool bytes = asbytes->isChecked();
    const std::u16string text = registers->text().toStdU16String();
    const RegisterReading reading =
        bytes ? tessarin::readbytes(text) : tessarin::readregisters(text);
    const QString wanted = expected->text().trimmed();
    const auto value = tessarin::readexpected(wanted.toStdU16String());

    QString said;
    if (!reading.contents) {
        readings.reset();
        said = refusaltext(reading, bytes);
    } else {
        readings = tessarin::readorders(*reading.contents, value);
        const bool single = readings->bytes == 4;
        said = single ? QStringLiteral("单精度的四种字序（A 到 D 为它的 4 个字节，高位在前）")
                      : QStringLiteral("双精度的四种字序（A 到 H 为它的 8 个字节，高位在前）");
        if (value)
            said += QStringLiteral("，最接近期望值的在前");
        said += QStringLiteral("。“不太可能”：NaN、无穷大、非规格化数");
        if (value)
            said += QStringLiteral("，或与期望值相差千倍以上");
        said += QStringLiteral("。");
        if (!wanted.isEmpty() && !value)
            said += QStringLiteral("期望值应是一个数（230）、一个范围（200–250）或约数（约 3.14），"
                                   "各行暂按字序排列。");
    }
    description = said;
    status->setText(note + description);
    showrows();
}

void OrdersWindow::showrows() {
    const QSignalBlocker quiet(rows);
    rows->clear();
    if (readings) {
        const QColor dim = palette().color(QPalette::Disabled, QPalette::Text);
        // The fields' Song face, smaller: its half-width digits line up row under row.
        QFont digits = fieldfont();
        digits.setPointSizeF(10.5);
        for (std::size_t i = 0; i < readings->rows.size(); ++i) {
            const tessarin::OrderReading& row = readings->rows[i];
            auto* item = new QTreeWidgetItem(rows);
            item->setText(name, ordercaption(row.order, readings->bytes));
            item->setText(hex, qtext(row.hex));
            item->setText(value, qtext(row.valuetext));
            item->setText(kind, kindname(row.kind));
            item->setText(mark, row.implausible ? QStringLiteral("不太可能") : QString());
            item->setData(name, Qt::UserRole, static_cast<int>(i));
            item->setFont(hex, digits);
            item->setFont(value, digits);
            if (row.implausible)
                for (int column = 0; column < columns; ++column)
                    item->setForeground(column, dim);
        }
        rows->setCurrentItem(rows->topLevelItem(0));
    }
    // Each column as wide as its widest text, with room between them.
    for (int column = 0; column + 1 < columns; ++column) {
        rows->resizeColumnToContents(column);
        rows->setColumnWidth(column, rows->columnWidth(column) + kColumnGap);
    }
    followcurrent();
}

const tessarin::OrderReading* OrdersWindow::currentrow() const {
    QTreeWidgetItem* item = rows->currentItem();
    if (!readings || !item)
        return nullptr;
    return &readings->rows[static_cast<std::size_t>(item->data(name, Qt::UserRole).toInt())];
}

void OrdersWindow::followcurrent() {
    const tessarin::OrderReading* row = currentrow();
    writebits->setEnabled(row && readings->bytes == 4);
    copyhex->setEnabled(row != nullptr);
    copyvalue->setEnabled(row != nullptr);
}

// A single's row into the bit fields, as one edit, then converted; a
// double's hex copied.
void OrdersWindow::choose() {
    const tessarin::OrderReading* row = currentrow();
    if (!row)
        return;
    if (readings->bytes == 8)
        return copy(qtext(row->hex));
    fields->write(tessarin::Single(static_cast<std::uint32_t>(row->bits)));
    emit written();
    say(QStringLiteral("已将 %1 %2 写入位字段。")
            .arg(ordercaption(row->order, readings->bytes), qtext(row->hex)));
}

void OrdersWindow::copy(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    say(QStringLiteral("已复制 %1。").arg(text));
}

void OrdersWindow::say(const QString& what) {
    note = what;
    status->setText(note + description);
}
