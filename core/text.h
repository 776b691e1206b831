// The core's one text type, and the one test for a decimal digit.
#pragma once

#include <string>

namespace tessarin {

// A Unicode text; lengths and positions count UTF-16 code units.
using Text = std::u16string;

// Only the ASCII digits: a fullwidth or other script's digit is no digit here.
constexpr bool isdecimaldigit(char16_t c) noexcept {
    return c >= u'0' && c <= u'9';
}

} // namespace tessarin
