#include "fonts.h"

#include "platform/platform.h"

#include <QApplication>
#include <QFontDatabase>
#include <QResource>
#include <QWidget>

namespace {

// A shipped face with the installed ones that follow it for anything else
// typed, named so that typed Han text keeps Simplified Chinese forms.
struct Face {
    platform::FaceFamilies families;
    QFont::StyleHint hint;
    qreal points;
};

const Face song{{"Tessarin Song",
                 {"宋体", "SimSun"},
                 {"NSimSun", "Noto Serif CJK SC", "Source Han Serif SC", "AR PL UMing CN"}},
                QFont::Serif,
                14.25};
const Face hei{
    {"Tessarin Hei",
     {},
     {"Noto Sans CJK SC", "Source Han Sans SC", "WenQuanYi Micro Hei", "Microsoft YaHei"}},
    QFont::SansSerif,
    9};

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

void addshippedfaces() {
    addface(QStringLiteral(":/fonts/TessarinSong-Regular.otf"));
    addface(QStringLiteral(":/fonts/TessarinHei-Regular.otf"));
}

bool deferred = false; // the platform's configuration waits for finishfontsetup()

void addfaces() {
    static const bool added = [] {
        if (!deferred)
            platform::preparefonts({&song.families, &hei.families});
        addshippedfaces();
        return true;
    }();
    (void)added;
}

QFont font(const Face& face) {
    addfaces();
    QFont font;
    font.setFamilies(platform::fontfamilies(face.families));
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

QFont fieldfont() {
    return font(song);
}

QFont captionfont() {
    return font(hei);
}

QFont workingfont() {
    addfaces();
    QStringList families;
    for (const char* family : hei.families.installed)
        families << QString::fromUtf8(family);
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(10.5);
    return font;
}

void setapplicationfont() {
    QFont font = captionfont();
    if (QApplication::font() != font)
        QApplication::setFont(font);
}

void deferfontsetup() {
    deferred = platform::deferfontconfiguration();
}

void finishfontsetup() {
    if (!deferred)
        return;
    addfaces();
    deferred = false;
    platform::whenfontconfigurationreadable([] {
        platform::FontsPrepared prepared = platform::preparefonts({&song.families, &hei.families});
        if (prepared == platform::FontsPrepared::asbefore)
            return;
        // The toolkit lists the shipped faces again from the configuration now in use.
        QFontDatabase::removeAllApplicationFonts();
        addshippedfaces();
        if (prepared == platform::FontsPrepared::addfacesandrepaint)
            for (QWidget* window : QApplication::topLevelWidgets())
                window->update();
    });
}
