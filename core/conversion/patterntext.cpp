#include "conversion/patterntext.h"

#include "text/characters.h"

#include <cstdint>
#include <vector>

namespace tessarin {
namespace {

constexpr int kWordBits = 16;
constexpr std::size_t kWordHexDigits = 4;
constexpr std::size_t kWordDecimalDigits = 5;
constexpr std::uint32_t kLargestWord = 0xFFFF;

bool isaround(char16_t c) {
    return isblank(c) || c == u'\r' || c == u'\n';
}

bool isprefix(std::u16string_view s, std::size_t at) {
    return at + 1 < s.size() && s[at] == u'0' && (s[at + 1] == u'x' || s[at + 1] == u'X');
}

std::optional<std::uint32_t> digitsvalue(std::u16string_view digits, int base, std::size_t least,
                                         std::size_t most) {
    if (digits.size() < least || digits.size() > most)
        return std::nullopt;
    std::uint32_t value = 0;
    for (char16_t c : digits) {
        int digit = hexdigitvalue(c);
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
    }
    return value;
}
std::optional<std::uint32_t> digitsvalue(std::u16string_view digits, int base, std::size_t count) {
    return digitsvalue(digits, base, count, count);
}

template <typename Predicate> std::u16string_view trimmed(std::u16string_view s, Predicate trim) {
    while (!s.empty() && trim(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && trim(s.back()))
        s.remove_suffix(1);
    return s;
}

// The text without its groups' separators, and where each separator stood.
struct Groups {
    Text joined;
    std::vector<bool> breakbefore; // breakbefore[i]: a separator stood before joined[i]
};

// Blanks with at most one underscore between two groups; nothing at either end.
std::optional<Groups> splitgroups(std::u16string_view body) {
    Groups groups;
    bool inseparator = false;
    int underscores = 0;
    for (char16_t c : body) {
        if (isblank(c) || c == u'_') {
            inseparator = true;
            underscores += c == u'_';
            if (underscores > 1 || groups.joined.empty())
                return std::nullopt;
            continue;
        }
        groups.joined += c;
        groups.breakbefore.push_back(inseparator);
        inseparator = false;
        underscores = 0;
    }
    if (inseparator)
        return std::nullopt;
    return groups;
}

// Two unsigned decimals, a comma between them with blanks or line breaks
// around it (two rows of a register table): high word first.
std::optional<std::uint32_t> decimalwords(std::u16string_view body) {
    auto comma = body.find(u',');
    auto high = digitsvalue(trimmed(body.substr(0, comma), isaround), 10, 1, kWordDecimalDigits);
    auto low = digitsvalue(trimmed(body.substr(comma + 1), isaround), 10, 1, kWordDecimalDigits);
    if (!high || !low || *high > kLargestWord || *low > kLargestWord)
        return std::nullopt;
    return *high << kWordBits | *low;
}

// The pattern as written, most significant first, and whether it came as two registers.
struct Reading {
    std::uint32_t bits;
    bool registers;
};

std::optional<Reading> readgroups(const Groups& groups) {
    std::u16string_view s = groups.joined;
    auto brokenat = [&](std::size_t i) { return i < s.size() && groups.breakbefore[i]; };
    auto whole = [](std::optional<std::uint32_t> bits) -> std::optional<Reading> {
        if (!bits)
            return std::nullopt;
        return Reading{*bits, false};
    };
    if (isprefix(s, 0)) {
        if (brokenat(1))
            return std::nullopt;
        // A second 0x makes two registers, with a separator before it.
        for (std::size_t j = 2; j < s.size(); ++j)
            if (isprefix(s, j)) {
                auto high = digitsvalue(s.substr(2, j - 2), 16, 1, kWordHexDigits);
                auto low = digitsvalue(s.substr(j + 2), 16, 1, kWordHexDigits);
                if (!high || !low || !brokenat(j) || brokenat(j + 1))
                    return std::nullopt;
                return Reading{*high << kWordBits | *low, true};
            }
        return whole(digitsvalue(s.substr(2), 16, 8));
    }
    if (!s.empty() && (s.back() == u'h' || s.back() == u'H'))
        return whole(digitsvalue(s.substr(0, s.size() - 1), 16, 8));
    if (s.size() == 32)
        return whole(digitsvalue(s, 2, 32));
    return whole(digitsvalue(s, 16, 8));
}

// The pattern in any of the forms, as written, most significant first.
std::optional<Reading> readwhole(std::u16string_view text) {
    Text folded;
    folded.reserve(text.size());
    for (char16_t c : text)
        if (!isinvisible(c))
            folded += halfwidth(c);
    std::u16string_view body = trimmed(folded, isaround);

    std::optional<Reading> reading;
    if (body.find(u',') != std::u16string_view::npos) {
        if (auto bits = decimalwords(body))
            reading = Reading{*bits, true};
    } else if (auto groups = splitgroups(body)) {
        reading = readgroups(*groups);
    }
    return reading;
}

} // namespace

std::optional<Single> readpattern(std::u16string_view text, RegisterOrder order) {
    auto reading = readwhole(text);
    if (!reading)
        return std::nullopt;
    return Single(arranged(reading->bits, order));
}

std::optional<Single> readmemorybytes(std::u16string_view text) {
    auto reading = readwhole(text);
    if (!reading || reading->registers)
        return std::nullopt;
    return Single(arranged(reading->bits, RegisterOrder::littleendian));
}

} // namespace tessarin
