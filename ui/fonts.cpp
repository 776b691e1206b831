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

// A shipped face, with the installed ones after it. Windows names them, SimSun
// first, since its half-width digits fit the fields as well. Elsewhere the
// shipped face stands alone and the style hint leads fontconfig to the
// installed ones for anything else typed: every further family named would
// cost a sort of all installed fonts for each font at start-up.
QFont face(const QString& shipped, const QStringList& windows, QFont::StyleHint hint,
           qreal points) {
    addfaces();
    QFont font;
#ifdef Q_OS_WIN
    font.setFamilies(windows);
#else
    Q_UNUSED(windows);
    font.setFamilies({shipped});
#endif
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
    return face(QStringLiteral("Tessarin Song"),
                {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("Tessarin Song"),
                 QStringLiteral("NSimSun")},
                QFont::Serif, 14.25);
}

QFont captionfont() {
    return face(QStringLiteral("Tessarin Hei"),
                {QStringLiteral("Tessarin Hei"), QStringLiteral("Microsoft YaHei")},
                QFont::SansSerif, 9);
}

void setapplicationfont() {
    QFont font = captionfont();
    if (QApplication::font() != font)
        QApplication::setFont(font);
}
