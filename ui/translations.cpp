#include "translations.h"

#include <QCoreApplication>
#include <QTranslator>
#include <cstring>

namespace {

struct Text {
    const char* context;
    const char* source; // exactly as the toolkit asks for it, mnemonic included
    const char16_t* chinese;
};

// The texts of QLineEdit::createStandardContextMenu() (the shortcut after the
// tab is appended by the toolkit) and the OK button of the generic and the
// GNOME platform themes.
constexpr Text texts[] = {
    {"QLineEdit", "&Undo", u"撤销"},      {"QLineEdit", "&Redo", u"重做"},
    {"QLineEdit", "Cu&t", u"剪切"},       {"QLineEdit", "&Copy", u"复制"},
    {"QLineEdit", "&Paste", u"粘贴"},     {"QLineEdit", "Delete", u"删除"},
    {"QLineEdit", "Select All", u"全选"}, {"QPlatformTheme", "OK", u"确定"},
    {"QGnomeTheme", "&OK", u"确定"},
};

class ChineseTexts final : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    // An empty answer leaves every other text to the toolkit and any other translator.
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (!context || !source)
            return {};
        for (const Text& text : texts)
            if (std::strcmp(context, text.context) == 0 && std::strcmp(source, text.source) == 0)
                return QString::fromUtf16(text.chinese);
        return {};
    }
};

} // namespace

void usechinesetexts() {
    auto* app = QCoreApplication::instance();
    const QString name = QStringLiteral("tessarin-chinese-texts");
    if (!app || app->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* translator = new ChineseTexts(app);
    translator->setObjectName(name);
    QCoreApplication::installTranslator(translator);
}
