#include "fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QResource>
#include <vector>
#ifdef TESSARIN_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <mutex>
#include <string>
#endif

namespace {

// A shipped face and the installed ones that follow it for anything else
// typed, named so that typed Han text keeps Simplified Chinese forms. On
// Windows the `windows` faces come first (SimSun's half-width digits fit as
// well); elsewhere the shipped face does.
struct Face {
    const char* shipped;
    std::vector<const char*> windows;
    std::vector<const char*> installed;
    QFont::StyleHint hint;
    qreal points;
};

const Face song{"Tessarin Song",
                {"宋体", "SimSun"},
                {"NSimSun", "Noto Serif CJK SC", "Source Han Serif SC", "AR PL UMing CN"},
                QFont::Serif,
                14.25};
const Face hei{"Tessarin Hei",
               {},
               {"Noto Sans CJK SC", "Source Han Sans SC", "WenQuanYi Micro Hei", "Microsoft YaHei"},
               QFont::SansSerif,
               9};

#ifdef TESSARIN_HAVE_FONTCONFIG
// Where fontconfig finds the fonts, its configuration names the fallbacks, and
// each font names its shipped face alone: a font naming more families makes
// the toolkit sort every installed font for each font engine it sets up before
// the first paint, while this way it asks only when a typed character is
// missing from the shipped face. "same" binds the fallbacks as strongly as the
// family the toolkit asks for, so they come before any face chosen by locale.
std::string fallbackrules() {
    std::string rules =
        "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">"
        "<fontconfig>";
    for (const Face* face : {&song, &hei}) {
        rules +=
            "<alias binding=\"same\"><family>" + std::string(face->shipped) + "</family><accept>";
        for (const auto* list : {&face->windows, &face->installed})
            for (const char* family : *list)
                rules += "<family>" + std::string(family) + "</family>";
        rules += "</accept></alias>";
    }
    return rules + "</fontconfig>";
}

// Once fontconfig has its configuration, from the loader's thread or, where
// nothing started one, before the first font is made.
void addfallbackrules() {
    static std::once_flag once;
    std::call_once(once, [] {
        FcInit();
        std::string rules = fallbackrules();
        FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(),
                                       reinterpret_cast<const FcChar8*>(rules.c_str()), FcTrue);
    });
}
#endif

// Registers a compiled-in face without copying it: the resource is stored
// uncompressed, so the font database can read it where it lies.
void addface(const QString& path) {
    QResource resource(path);
    if (!resource.isValid())
        return;
    QByteArray data = resource.compressionAlgorithm() == QResource::NoCompression
                          ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                    static_cast<qsizetype>(resource.size()))
                          : resource.uncompressedData();
    QFontDatabase::addApplicationFontFromData(data);
}

void addfaces() {
    static const bool added = [] {
#ifdef TESSARIN_HAVE_FONTCONFIG
        addfallbackrules();
#endif
        addface(QStringLiteral(":/fonts/TessarinSong-Regular.otf"));
        addface(QStringLiteral(":/fonts/TessarinHei-Regular.otf"));
        return true;
    }();
    (void)added;
}

QStringList families(const Face& face) {
    QStringList shipped{QString::fromUtf8(face.shipped)}, windows, installed;
    for (const char* family : face.windows)
        windows += QString::fromUtf8(family);
    for (const char* family : face.installed)
        installed += QString::fromUtf8(family);
#if defined(Q_OS_WIN)
    return windows + shipped + installed;
#elif defined(TESSARIN_HAVE_FONTCONFIG)
    return shipped; // fontconfig knows the rest
#else
    return shipped + windows + installed;
#endif
}

QFont font(const Face& face) {
    addfaces();
    QFont font;
    font.setFamilies(families(face));
    font.setStyleHint(face.hint);
    font.setPointSizeF(face.points);
    font.setWeight(QFont::Normal);
    // Han, digits and Latin letters need no shaping, so the toolkit lays them
    // out from the character map and advances alone; scripts that do need it
    // are still shaped. Spares mapping most of HarfBuzz (0.6 MiB) at start-up.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

} // namespace

FontconfigLoader::FontconfigLoader() {
#ifdef TESSARIN_HAVE_FONTCONFIG
    thread = std::thread(addfallbackrules);
#endif
}

FontconfigLoader::~FontconfigLoader() {
    join();
}

void FontconfigLoader::join() {
    if (thread.joinable())
        thread.join();
}

QFont fieldfont() {
    return font(song);
}

QFont captionfont() {
    return font(hei);
}

void setapplicationfont() {
    QFont font = captionfont();
    if (QApplication::font() != font)
        QApplication::setFont(font);
}
