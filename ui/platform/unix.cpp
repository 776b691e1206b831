// Linux and the other X11 systems: X11 or Wayland, as the toolkit connects
// when the program starts, with fontconfig finding the fonts.
#include "platform.h"

#include "waylandframe.h"
#include "x11.h"

#include <QGuiApplication>
#include <QWidget>
#include <fontconfig/fontconfig.h>
#include <string>

namespace {

bool onwayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool onx11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// fontconfig's configuration names the fallbacks, and each font names its
// shipped face alone: a font naming more families makes the toolkit sort
// every installed font for each font engine it sets up before the first
// paint, while this way it asks only when a typed character is missing from
// the shipped face. "same" binds the fallbacks as strongly as the family the
// toolkit asks for, so they come before any face chosen by locale.
std::string fallbackrules(std::initializer_list<const platform::FaceFamilies*> faces) {
    std::string rules =
        "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">"
        "<fontconfig>";
    for (const platform::FaceFamilies* face : faces) {
        rules +=
            "<alias binding=\"same\"><family>" + std::string(face->shipped) + "</family><accept>";
        for (const auto* list : {&face->windows, &face->installed})
            for (const char* family : *list)
                rules += "<family>" + std::string(family) + "</family>";
        rules += "</accept></alias>";
    }
    return rules + "</fontconfig>";
}

} // namespace

namespace platform {

// On the window's thread, with the application made: its constructor sets
// the C library's locale, which fontconfig's parser reads, and a platform
// theme (qt6ct) may call fontconfig there, so no other thread may load
// fontconfig beside it.
void preparefonts(std::initializer_list<const FaceFamilies*> faces) {
    FcInit();
    std::string rules = fallbackrules(faces);
    FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(),
                                   reinterpret_cast<const FcChar8*>(rules.c_str()), FcTrue);
}

QStringList fontfamilies(const FaceFamilies& face) {
    return {QString::fromUtf8(face.shipped)}; // fontconfig knows the rest
}

void showwindow(QWidget* window) {
    if (onwayland()) {
        showinframe(window);
        return;
    }
    if (onx11())
        preparex11window(window);
    window->show();
}

void preparedialog(QWidget* dialog) {
    if (onwayland())
        addtitlebar(dialog);
}

// On X11 the text comes from the probe's own answer, not from a second
// request through the toolkit. What the window itself holds, the toolkit has.
ClipboardText clipboardtext(QClipboard::Mode mode, std::chrono::milliseconds wait) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    bool primary = mode == QClipboard::Selection;
    if (!onx11() || (primary ? clipboard->ownsSelection() : clipboard->ownsClipboard()))
        return {ClipboardText::Outcome::text, clipboard->text(mode)};
    X11Selection selection = x11selection(primary, wait);
    switch (selection.outcome) {
    case X11Selection::Outcome::text:
        return {ClipboardText::Outcome::text, selection.text};
    case X11Selection::Outcome::toolong:
        return {ClipboardText::Outcome::toolong};
    case X11Selection::Outcome::unreachable: // the toolkit's own connection then decides
        return {ClipboardText::Outcome::text, clipboard->text(mode)};
    case X11Selection::Outcome::refused: // in every text form: no text
        return {ClipboardText::Outcome::text};
    case X11Selection::Outcome::silent:
        break;
    }
    return {ClipboardText::Outcome::silent};
}

} // namespace platform
