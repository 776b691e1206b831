#include "printers.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <utility>

std::string printable(std::string_view argument) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : argument) {
        if (c < 0x20 || c == 0x7F) {
            out += "\\x";
            out += digits[c >> 4];
            out += digits[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

int usageerror(const char* why, std::string_view argument) {
    std::fprintf(stderr, "tessarin: %s '%s'; see 'tessarin --help'\n", why,
                 printable(argument).c_str());
    return 2;
}

std::optional<tessarin::Direction> directionnamed(std::string_view name) {
    using tessarin::Direction;
    constexpr std::pair<std::string_view, Direction> names[] = {{"nearest", Direction::nearesteven},
                                                                {"zero", Direction::towardzero},
                                                                {"up", Direction::up},
                                                                {"down", Direction::down},
                                                                {"away", Direction::nearestaway},
                                                                {"jam", Direction::jam}};
    for (auto [known, direction] : names)
        if (name == known)
            return direction;
    return std::nullopt;
}

tessarin::Text fromargument(const char* argument) {
    return QString::fromLocal8Bit(argument).toStdU16String();
}

void print(FILE* stream, const tessarin::Text& text) {
    QByteArray bytes = QString::fromStdU16String(text).toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}
