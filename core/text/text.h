// The core's one text type, and the one test for a decimal or hexadecimal digit.
#pragma once

#include <string>

namespace tessarin {

// A Unicode text; lengths and positions count UTF-16 code units.
using Text = std::u16string;

// Only the ASCII digits: a fullwidth or other script's digit is no digit here.
constexpr bool isdecimaldigit(char16_t c) noexcept {
    return c >= u'0' && c <= u'9';
}

// The value of an ASCII hexadecimal digit of either case, else -1.
constexpr int hexdigitvalue(char16_t c) noexcept {
    if (isdecimaldigit(c))
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

} // namespace tessarin
