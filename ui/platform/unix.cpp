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

// Until the whole configuration is read: no installed face; a request
// naming no family asks for "sans-serif", as fontconfig's own configuration
// has it, so that a platform theme asking for the desktop's font gets a
// family name; and the rendering that configuration chooses (slight
// hinting, smoothing, the default LCD filter), which most desktops keep.
constexpr char kinterimrules[] =
    "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">"
    "<fontconfig><match target=\"pattern\">"
    "<test qual=\"all\" name=\"family\" compare=\"not_eq\"><string>sans-serif</string></test>"
    "<test qual=\"all\" name=\"family\" compare=\"not_eq\"><string>serif</string></test>"
    "<test qual=\"all\" name=\"family\" compare=\"not_eq\"><string>monospace</string></test>"
    "<edit name=\"family\" mode=\"append_last\"><string>sans-serif</string></edit>"
    "</match><match target=\"pattern\">"
    "<edit name=\"hintstyle\" mode=\"append\"><const>hintslight</const></edit>"
    "<edit name=\"antialias\" mode=\"append\"><bool>true</bool></edit>"
    "<edit name=\"lcdfilter\" mode=\"append\"><const>lcddefault</const></edit>"
    "</match></fontconfig>";

// The configuration of the first paint, kept until the whole one replaces it.
FcConfig* interim = nullptr;

FcPattern* shippedface(FcConfig* config, const char* family) {
    FcFontSet* set = FcConfigGetFonts(config, FcSetApplication);
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* name = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &name) == FcResultMatch &&
            std::string(reinterpret_cast<const char*>(name)) == family)
            return set->fonts[i];
    }
    return nullptr;
}

// How `config` has the toolkit draw `face`: what fontconfig decides for a
// request of its family.
std::string rendering(FcConfig* config, FcPattern* face, const char* family) {
    FcPattern* request = FcPatternCreate();
    FcPatternAddString(request, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(config, request, FcMatchPattern);
    FcDefaultSubstitute(request);
    FcPattern* drawn = FcFontRenderPrepare(config, request, face);
    FcPatternDestroy(request);
    if (!drawn)
        return {};
    FcObjectSet* properties =
        FcObjectSetBuild(FC_ANTIALIAS, FC_HINTING, FC_HINT_STYLE, FC_AUTOHINT, FC_RGBA,
                         FC_LCD_FILTER, FC_EMBOLDEN, FC_EMBEDDED_BITMAP, FC_MATRIX, nullptr);
    FcPattern* chosen = FcPatternFilter(drawn, properties);
    FcChar8* text = FcNameUnparse(chosen);
    std::string result = text ? reinterpret_cast<const char*>(text) : "";
    FcStrFree(text);
    FcPatternDestroy(chosen);
    FcObjectSetDestroy(properties);
    FcPatternDestroy(drawn);
    return result;
}

bool rendersalike(FcConfig* before, FcConfig* after,
                  std::initializer_list<const platform::FaceFamilies*> faces) {
    for (const platform::FaceFamilies* face : faces) {
        FcPattern* shipped = shippedface(before, face->shipped);
        if (!shipped ||
            rendering(before, shipped, face->shipped) != rendering(after, shipped, face->shipped))
            return false;
    }
    return true;
}

} // namespace

namespace platform {

// Reading the configuration (some forty files on a desktop) is most of
// fontconfig's set-up, and the window's first paint needs none of it: it
// draws the shipped faces alone. Before the application is made, so that a
// platform theme calling fontconfig there finds this configuration.
bool deferfontconfiguration() {
    FcConfig* config = FcConfigCreate();
    if (!config)
        return false;
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kinterimrules),
                                        FcTrue) ||
        !FcConfigSetCurrent(config)) {
        FcConfigDestroy(config);
        return false;
    }
    interim = config; // fontconfig holds a reference of its own while it is current
    return true;
}

// On the window's thread, with the application made: its constructor sets
// the C library's locale, which fontconfig's parser reads, and a platform
// theme (qt6ct) may call fontconfig there, so no other thread may load
// fontconfig beside it.
FontsPrepared preparefonts(std::initializer_list<const FaceFamilies*> faces) {
    std::string rules = fallbackrules(faces);
    const auto* text = reinterpret_cast<const FcChar8*>(rules.c_str());
    if (!interim) {
        FcInit();
        FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), text, FcTrue);
        return FontsPrepared::asbefore;
    }
    FcConfig* whole = FcInitLoadConfigAndFonts();
    if (!whole)
        return FontsPrepared::asbefore; // the shipped faces alone, then
    FcConfigParseAndLoadFromMemory(whole, text, FcTrue);
    bool alike = rendersalike(interim, whole, faces);
    FcConfigSetCurrent(whole);
    FcConfigDestroy(whole);
    FcConfigDestroy(interim);
    interim = nullptr;
    return alike ? FontsPrepared::addfacesagain : FontsPrepared::addfacesandrepaint;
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

bool opensmenuonshiftf10() {
    return false;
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
