// What seven digits leave out of a single: its pattern in hex, its exact
// value, the shortest text that reads back to it, its hexadecimal float and,
// for a value just encoded, the rounding error against what was typed.
#pragma once

#include "conversion.h"

#include <cstdint>
#include <string_view>

namespace tessarin {

// The pattern as eight hex digits: 0x40490FD0.
Text hexpattern(std::uint32_t bits);

// Every digit of the value: 3.141590118408203125, -0, 1.4012984...E-45 below
// 10^-6. Empty for infinities and NaN, which have no decimal value.
Text exactvalue(std::uint32_t bits);

// The shortest text that reads back to the same single, as std::to_chars
// writes it: 3.14159, 1e-45, -0. Empty for infinities and NaN.
Text shortesttext(std::uint32_t bits);

// C's hexadecimal float of the single, six hex digits after the point:
// 0x1.921fa0p+1, subnormals as 0x0.000002p-126. Empty for infinities and NaN.
Text hexfloattext(std::uint32_t bits);

// The typed value minus the value stored in `bits`, to four significant
// digits (-1.184E-07), or "0" when the typed value is stored exactly. Exact
// for whole powers of ten; marked with ≈ where it cannot be: a fractional
// power of ten, or a mantissa of more digits than the reader keeps.
Text roundingerror(const DecimalFields& fields, std::uint32_t bits);

struct SingleDetails {
    Text hex;     // what 复制十六进制 copies; empty without a single
    Text exact;   // what 复制精确值 copies; empty without a finite single
    Text summary; // the output's tooltip, several lines
};

// The single that encodesingle just made from `fields`, as its 32-digit bit text.
SingleDetails encodeddetails(const DecimalFields& fields, std::u16string_view bits);

// The single that the bit fields spell out, when they hold one binary digit,
// eight and 23 (full-width digits count, as the decoder reads them); else a
// summary that says why none is described.
SingleDetails decodeddetails(const BinaryFields& fields);

} // namespace tessarin
