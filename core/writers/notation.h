// The pieces of the books' notation the phrasings share: powers of two,
// numbers in × 10^n form, bits in nibbles and fields, machine numbers.
#pragma once

#include "formats/precision.h"
#include "numbers/exactdecimal.h"
#include "rounding/rounding.h"
#include "writers/document.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tessarin {

Text ascii(std::string_view text);
Text integer(std::int64_t value);

// 2^e as a power span.
Span power2(std::int64_t exponent);
// "1.49E-09" as 1.49 × 10^-9, "-1E+00" as -1; a plain number stays as it is.
Line scientific(const Text& etext);
// An exact decimal, every digit up to `keep`, cut with "…" past it and the
// count of digits said.
Line decimalspans(const ExactDecimal& value, std::size_t keep = 40);

// The pattern's bits in groups of four, each field in its colour:
// 0100 0001 1010 0100 …
Line nibbles(std::uint64_t bits, const Shape& shape);
// The machine number in hex with the books' H: 41A4C000H.
Text machinenumber(std::uint64_t bits, const Shape& shape);
// The pattern's three fields, each in its colour.
Line fields(std::uint64_t bits, const Shape& shape);
// The IEEE 754 exceptions raised, in the books' words: "不精确", "上溢、不精确",
// "无" for none.
Text raisedtext(const Exceptions& raised);
// n low bits of value, most significant first.
std::string bitstring(std::uint64_t value, int n);

} // namespace tessarin
