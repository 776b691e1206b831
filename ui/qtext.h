// The core's texts (UTF-16) as the toolkit's strings.
#pragma once

#include <QString>
#include <string_view>

inline QString qtext(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}
