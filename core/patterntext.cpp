#include "patterntext.h"

#include "primitives.h"

#include <string>

namespace tessarin {
namespace {

bool isseparator(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'_' || c == u'\u3000' || c == u'\u00A0';
}

bool isblankaround(char16_t c) {
    return isseparator(c) || c == u'\r' || c == u'\n';
}

std::optional<std::uint32_t> digitsvalue(std::u16string_view digits, int base, std::size_t count) {
    if (digits.size() != count)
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

std::uint32_t swapbytes(std::uint32_t v) {
    return v >> 24 | (v >> 8 & 0xFF00) | (v << 8 & 0xFF0000) | v << 24;
}

} // namespace

std::optional<std::uint32_t> readpattern(std::u16string_view text, ByteOrder order) {
    std::size_t first = 0, last = text.size();
    while (first < last && isblankaround(text[first]))
        ++first;
    while (last > first && isblankaround(text[last - 1]))
        --last;
    std::u16string compact; // folded to ASCII, without the separators
    for (std::size_t i = first; i < last; ++i)
        if (!isseparator(text[i]))
            compact += halfwidth(text[i]);

    std::u16string_view s = compact;
    std::optional<std::uint32_t> value;
    if (s.size() > 2 && s[0] == u'0' && (s[1] == u'x' || s[1] == u'X'))
        value = digitsvalue(s.substr(2), 16, 8);
    else if (!s.empty() && (s.back() == u'h' || s.back() == u'H'))
        value = digitsvalue(s.substr(0, s.size() - 1), 16, 8);
    else if (s.size() == 32)
        value = digitsvalue(s, 2, 32);
    else
        value = digitsvalue(s, 16, 8);
    if (value && order == ByteOrder::memory)
        value = swapbytes(*value);
    return value;
}

} // namespace tessarin
