#include "copyasmenu.h"

#include "details/copytexts.h"
#include "details/valuetexts.h"
#include "qtext.h"
#include "registerorders.h"

#include <QClipboard>
#include <QGuiApplication>
#include <array>

namespace {

using tessarin::RegisterOrder;
using tessarin::Single;
using tessarin::Text;

struct Form {
    const char16_t* caption;
    Text (*write)(Single);
};

const std::array<Form, 7> kForms{{
    {u"C 十六进制浮点字面量", tessarin::hexfloatliteral},
    {u"C 十进制字面量", tessarin::decimalliteral},
    {u"十六进制位模式", [](Single s) { return tessarin::hexpattern(s); }},
    {u"内存字节（小端）", tessarin::memorybytes},
    {u"C 字节数组（小端）", tessarin::bytearray},
    {u"16 位寄存器（高字在前）",
     [](Single s) { return tessarin::registerwords(s, RegisterOrder::bigendian); }},
    {u"16 位寄存器（字交换）",
     [](Single s) { return tessarin::registerwords(s, RegisterOrder::wordswapped); }},
}};

} // namespace

CopyAsMenu::CopyAsMenu(QWidget* parent) : QMenu(QStringLiteral("复制为"), parent) {
    for (const Form& form : kForms)
        additem(this, qtext(form.caption), form.write);
    // The four orders as one set, in hex and in decimals, in a menu of their own.
    QMenu* orders = addMenu(QStringLiteral("16 位寄存器（按字序）"));
    orders->addSection(QStringLiteral("十六进制"));
    for (RegisterOrder order : tessarin::allregisterorders)
        additem(orders, ordercaption(order),
                [order](Single s) { return tessarin::registerwords(s, order); });
    orders->addSection(QStringLiteral("十进制"));
    for (RegisterOrder order : tessarin::allregisterorders)
        additem(orders, ordercaption(order),
                [order](Single s) { return tessarin::registerdecimals(s, order); });
    setsingle(std::nullopt);
}

void CopyAsMenu::additem(QMenu* menu, const QString& caption,
                         std::function<tessarin::Text(tessarin::Single)> write) {
    QAction* action = menu->addAction(caption);
    // The text to copy rides on the item, written when a single is set.
    connect(action, &QAction::triggered, this,
            [action] { QGuiApplication::clipboard()->setText(action->data().toString()); });
    items.push_back({action, caption, std::move(write)});
}

void CopyAsMenu::setsingle(std::optional<Single> single) {
    for (const Item& item : items) {
        QString text = single ? qtext(item.write(*single)) : QString();
        item.action->setData(text);
        // The copied text beside the caption, where a menu shows shortcuts.
        item.action->setText(text.isEmpty() ? item.caption
                                            : item.caption + QLatin1Char('\t') + text);
        item.action->setEnabled(!text.isEmpty()); // C has no literal for infinities and NaN
    }
    setEnabled(single.has_value());
    menuAction()->setEnabled(single.has_value());
}
