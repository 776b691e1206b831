// Any other platform: the toolkit's defaults, with the shipped faces first.
#include "platform.h"

#include <QGuiApplication>
#include <QWidget>

namespace platform {

bool deferfontconfiguration() {
    return false;
}

// Ignores the faces; the result asks the caller for no re-adding or repaint.
FontsPrepared preparefonts(std::initializer_list<const FaceFamilies*>) {
    return FontsPrepared::asbefore;
}

void whenfontconfigurationreadable(std::function<void()> read) {
    read();
}

QStringList fontfamilies(const FaceFamilies& face) {
    QStringList families{QString::fromUtf8(face.shipped)};
    // Shipped A, windows {B, C} and installed {D} give A, B, C, D; repeats are kept.
    for (const auto* list : {&face.windows, &face.installed})
        for (const char* family : *list)
            families += QString::fromUtf8(family);
    return families;
}

void showwindow(QWidget* window) {
    window->show();
}

void preparedialog(QWidget*) {}

bool opensmenuonshiftf10() {
    return false;
}

ClipboardText clipboardtext(QClipboard::Mode mode, std::chrono::milliseconds) {
    return {ClipboardText::Outcome::text, QGuiApplication::clipboard()->text(mode)};
}

} // namespace platform
