// Hex digits: the one writer of them, for patterns, bytes, registers and
// hexadecimal floats.
#pragma once

#include "text/text.h"

#include <cstdint>

namespace tessarin {

enum class HexLetters { upper, lower };

// The low 4 × `count` bits of `value` as `count` hex digits, most
// significant first, leading zeros kept.
//   (0xF, 2) -> "0F"    (0x40490FD0, 8) -> "40490FD0"    (0xa0, 2, lower) -> "a0"
inline Text hexdigits(std::uint64_t value, int count, HexLetters letters = HexLetters::upper) {
    const char16_t* digits =
        letters == HexLetters::upper ? u"0123456789ABCDEF" : u"0123456789abcdef";
    Text out(static_cast<std::size_t>(count), u'0');
    for (int i = count; i-- > 0; value >>= 4)
        out[static_cast<std::size_t>(i)] = digits[value & 0xF];
    return out;
}

// "0x" and the digits: "0x40490FD0", "0x4248".
inline Text hexnumber(std::uint64_t value, int count) {
    return u"0x" + hexdigits(value, count);
}

} // namespace tessarin
