#include "images.h"

#include <QImage>
#include <QResource>
#include <QtEndian>

// The pixels go straight into the toolkit's own format: reading a PNG instead
// would decode it and, before that, look through every image format plugin
// installed for one that claims the format.
QPixmap compiledimage(const QString& path) {
    QResource resource(path);
    QByteArray bytes = resource.compressionAlgorithm() == QResource::NoCompression
                           ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                     static_cast<qsizetype>(resource.size()))
                           : resource.uncompressedData();
    constexpr qsizetype kHeader = 8;
    constexpr quint32 kLargest = 1 << 14;
    if (bytes.size() < kHeader)
        return {};
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    quint32 width = qFromLittleEndian<quint32>(data);
    quint32 height = qFromLittleEndian<quint32>(data + 4);
    if (width == 0 || height == 0 || width > kLargest || height > kLargest ||
        bytes.size() != kHeader + qsizetype(width) * height * 4)
        return {};

    // Converted into a buffer of the image's own, before `bytes` goes.
    QImage rows(data + kHeader, static_cast<int>(width), static_cast<int>(height),
                static_cast<qsizetype>(width) * 4, QImage::Format_RGBA8888);
    return QPixmap::fromImage(rows.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}
