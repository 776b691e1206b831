#include "conversion/doublepattern.h"

#include "text/characters.h"
#include "text/text.h"

namespace tessarin {

std::optional<std::uint64_t> readdoublepattern(std::u16string_view text) {
    Text digits;
    for (char16_t c : text)
        if (!isblank(c) && c != u'_')
            digits += c;
    if (digits.size() > 2 && digits[0] == u'0' && (digits[1] == u'x' || digits[1] == u'X'))
        digits.erase(0, 2);
    else if (!digits.empty() && (digits.back() == u'h' || digits.back() == u'H'))
        digits.pop_back();
    std::uint64_t bits = 0;
    if (digits.size() == 64 && digits.find_first_not_of(u"01") == Text::npos) {
        for (char16_t c : digits)
            bits = bits << 1 | static_cast<std::uint64_t>(c - u'0');
        return bits;
    }
    if (digits.size() != 16)
        return std::nullopt;
    for (char16_t c : digits) {
        int value = hexdigitvalue(c);
        if (value < 0)
            return std::nullopt;
        bits = bits << 4 | static_cast<std::uint64_t>(value);
    }
    return bits;
}

} // namespace tessarin
