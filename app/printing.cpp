#include "printers.h"

#include <QByteArray>
#include <QString>
#include <utility>

namespace {

// The names --rounding takes.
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

} // namespace

Taken takeworkingoption(int argc, char* argv[], int& i, WorkingOptions& options) {
    const std::string_view argument = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (argument == "--format") {
        const char* name = value();
        auto writer = name ? tessarin::writernamed(name) : std::nullopt;
        if (!writer || *writer == tessarin::Writer::html) {
            usageerror("the format is text, markdown or latex, not", name ? name : "(nothing)");
            return Taken::refused;
        }
        options.writer = *writer;
    } else if (argument == "--rounding") {
        const char* name = value();
        auto direction = name ? directionnamed(name) : std::nullopt;
        if (!direction) {
            usageerror("the rounding is nearest, zero, up, down, away or jam, not",
                       name ? name : "(nothing)");
            return Taken::refused;
        }
        options.direction = *direction;
    } else if (argument == "--double") {
        options.precision = tessarin::Precision::double_;
    } else {
        return Taken::no;
    }
    return Taken::yes;
}

tessarin::Text fromargument(const char* argument) {
    return QString::fromLocal8Bit(argument).toStdU16String();
}

void print(FILE* stream, const tessarin::Text& text) {
    QByteArray bytes = QString::fromStdU16String(text).toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}
