#include "copyasmenu.h"

#include "copytexts.h"
#include "qtext.h"
#include "valuetexts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <array>

namespace {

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
     [](Single s) { return tessarin::registerwords(s, tessarin::WordOrder::abcd); }},
    {u"16 位寄存器（字交换）",
     [](Single s) { return tessarin::registerwords(s, tessarin::WordOrder::cdab); }},
}};

} // namespace

CopyAsMenu::CopyAsMenu(QWidget* parent) : QMenu(QStringLiteral("复制为"), parent) {
    for (const Form& form : kForms) {
        QAction* item = addAction(qtext(form.caption));
        // The text to copy rides on the item, written when a single is set.
        connect(item, &QAction::triggered, this,
                [item] { QGuiApplication::clipboard()->setText(item->data().toString()); });
    }
    setsingle(std::nullopt);
}

void CopyAsMenu::setsingle(std::optional<Single> single) {
    const QList<QAction*> items = actions();
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Form& form = kForms[static_cast<std::size_t>(i)];
        QString text = single ? qtext(form.write(*single)) : QString();
        items[i]->setData(text);
        // The copied text beside the caption, where a menu shows shortcuts.
        items[i]->setText(text.isEmpty() ? qtext(form.caption)
                                         : qtext(form.caption) + QLatin1Char('\t') + text);
        items[i]->setEnabled(!text.isEmpty()); // C has no literal for infinities and NaN
    }
    setEnabled(single.has_value());
    menuAction()->setEnabled(single.has_value());
}
