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

// A shipped face and installed ones as fallback for anything else typed,
// named so that typed Han text keeps Simplified Chinese forms. On Windows the
// `windows` faces come first (SimSun's half-width digits fit as well);
// elsewhere the shipped face does: a first family that is missing costs a
// sort of every installed font before the next one is tried.
QFont face(const QStringList& windows, const QString& shipped, const QStringList& installed,
           QFont::StyleHint hint, qreal points) {
    addfaces();
#ifdef Q_OS_WIN
    QStringList families = windows + QStringList{shipped} + installed;
#else
    QStringList families = QStringList{shipped} + windows + installed;
#endif
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    return font;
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
    return face({QStringLiteral("宋体"), QStringLiteral("SimSun")}, QStringLiteral("Tessarin Song"),
                {QStringLiteral("NSimSun"), QStringLiteral("Noto Serif CJK SC"),
                 QStringLiteral("Source Han Serif SC"), QStringLiteral("AR PL UMing CN")},
                QFont::Serif, 14.25);
}

QFont captionfont() {
    return face({}, QStringLiteral("Tessarin Hei"),
                {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
                 QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Microsoft YaHei")},
                QFont::SansSerif, 9);
}

void setapplicationfont() {
    QFont font = captionfont();
    if (QApplication::font() != font)
        QApplication::setFont(font);
}
