#include "printers.h"

#include <QByteArray>
#include <QString>
#include <utility>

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
