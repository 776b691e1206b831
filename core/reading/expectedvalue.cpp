#include "reading/expectedvalue.h"

#include "text/characters.h"
#include "text/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace tessarin {
namespace {

constexpr std::u16string_view kApproximately[] = {u"大约", u"约", u"≈", u"~"};

bool israngemark(char16_t c) {
    return c == u'-' || c == u'\u2013' || c == u'\u2014' || c == u'~' || c == u'至' || c == u'到';
}

std::u16string_view trimmed(std::u16string_view s) {
    while (!s.empty() && isblank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isblank(s.back()))
        s.remove_suffix(1);
    return s;
}

// One decimal number, the whole text: what from_chars reads, but for the
// infinities, NaN and hex it also reads, and with a plus sign allowed.
std::optional<double> number(std::u16string_view text) {
    text = trimmed(text);
    if (text.starts_with(u'+') && !text.starts_with(u"+-"))
        text.remove_prefix(1);
    std::string ascii;
    for (char16_t c : text) {
        if (!isdecimaldigit(c) && c != u'.' && c != u'e' && c != u'E' && c != u'+' && c != u'-')
            return std::nullopt;
        ascii += static_cast<char>(c);
    }
    double value = 0;
    const char* end = ascii.data() + ascii.size();
    auto [stop, error] = std::from_chars(ascii.data(), end, value);
    if (ascii.empty() || error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<ExpectedValue> readexpected(std::u16string_view text) {
    Text folded;
    for (char16_t c : text)
        if (!isinvisible(c))
            folded += halfwidth(c);
    std::u16string_view body = trimmed(folded);
    for (std::u16string_view mark : kApproximately)
        if (body.starts_with(mark)) {
            body = trimmed(body.substr(mark.size()));
            break;
        }
    if (auto one = number(body))
        return ExpectedValue{*one, *one};
    // A range mark after the first number's last digit or point (so not a
    // sign, nor an exponent's sign): "-10 - -5", "1e-3-2e-3".
    for (std::size_t at = 1; at < body.size(); ++at) {
        if (!israngemark(body[at]))
            continue;
        std::u16string_view before = trimmed(body.substr(0, at));
        if (before.empty() || !(isdecimaldigit(before.back()) || before.back() == u'.'))
            continue;
        auto low = number(before);
        auto high = number(body.substr(at + 1));
        if (low && high)
            return ExpectedValue{std::min(*low, *high), std::max(*low, *high)};
    }
    return std::nullopt;
}

} // namespace tessarin
