#include "fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QResource>
#ifdef TESSARIN_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {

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
        addface(QStringLiteral(":/fonts/TessarinSong-Regular.otf"));
        addface(QStringLiteral(":/fonts/TessarinHei-Regular.otf"));
        return true;
    }();
    (void)added;
}

} // namespace

FontconfigLoader::FontconfigLoader() {
#ifdef TESSARIN_HAVE_FONTCONFIG
    thread = std::thread([] { FcInit(); });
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
    addfaces();
    QFont font;
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"),
                      QStringLiteral("Tessarin Song"), QStringLiteral("NSimSun"),
                      QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Source Han Serif SC"),
                      QStringLiteral("AR PL UMing CN"), QStringLiteral("serif")});
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(14.25);
    font.setWeight(QFont::Normal);
    return font;
}

QFont captionfont() {
    addfaces();
    QFont font;
    font.setFamilies({QStringLiteral("Tessarin Hei"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Source Han Sans SC"), QStringLiteral("WenQuanYi Micro Hei"),
                      QStringLiteral("Microsoft YaHei"), QStringLiteral("sans-serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9);
    font.setWeight(QFont::Normal);
    return font;
}

void setapplicationfont() {
    QFont font = captionfont();
    if (QApplication::font() != font)
        QApplication::setFont(font);
}
