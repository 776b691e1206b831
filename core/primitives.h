// The text and number routines the conversions are written in. Stateless;
// a routine that cannot give a result throws Failure.
#pragma once

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace tessarin {

using Text = std::u16string;

// A number beyond the range of its type, or another failing arithmetic step.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The value of the number at the start of the text. Skips leading blanks,
// then reads an optional sign, digits with an optional point, and an optional
// exponent part (e or E, optional sign, at least one digit). Reading stops at
// the first character that cannot continue the number; linear in the text.
//   "7" -> 7     "a" -> 0     "" -> 0      "-5" -> -5    "1a" -> 1
//   "a1" -> 0    "+" -> 0     "1e" -> 1    "2.5E-1" -> 0.25
//   "0x1.8p1" -> 3    "0x" -> 0    "１２" -> 12
// Correctly rounded; throws Failure beyond the double range.
double numval(const Text& text);

// Full-width forms (U+FF01 to U+FF5E, as Chinese input methods type them) as
// their ASCII forms; every other character as it is.
inline constexpr char16_t halfwidth(char16_t c) noexcept {
    return c >= u'\uFF01' && c <= u'\uFF5E' ? static_cast<char16_t>(c - 0xFEE0) : c;
}

// numval of a one-character text: a digit's value, else 0.
inline int charval(char16_t c) noexcept {
    c = halfwidth(c);
    return c >= u'0' && c <= u'9' ? c - u'0' : 0;
}

// General decimal text, at most 15 significant digits, no trailing zeros.
// Plain when the decimal exponent is -4 to 14, else d.dddE+XX.
//   0.1 -> "0.1"   1e15 -> "1E+15"   1.401298e-45 -> "1.401298E-45"
Text numtext(double value);

// The value rounded to `places` decimal places, ties to even on its exact value.
double roundto(double value, int places);

// a to the power b; throws Failure beyond the double range.
double power(double a, double b);

// 2 to a whole power k, exactly; throws Failure beyond the double range.
inline double powerof2(int k) {
    if (k >= -1022 && k <= 1023) // normal: written straight into the exponent field
        return std::bit_cast<double>(static_cast<std::uint64_t>(k + 1023) << 52);
    if (k >= 1024)
        throw Failure("power beyond range");
    return k < -1074 ? 0.0
                     : 0x1p-1022 *
                           std::bit_cast<double>(static_cast<std::uint64_t>(k + 1022 + 1023) << 52);
}

// The natural logarithm of a positive value.
double naturallog(double value);

// The largest whole number not above the value; Failure outside -32768..32767.
std::int16_t floor16(double value);

// The nearest 32-bit integer; Failure outside its range.
std::int32_t nearest32(double value);

// Rounds to single precision, to nearest, ties to even. Failure beyond the
// largest finite single of either sign; tiny values become subnormal or zero.
float tosingle(double value);

// Substrings with positions from 1; never fail on short texts.
Text lefttext(const Text& text, std::int64_t n);
Text righttext(const Text& text, std::int64_t n);
Text midtext(const Text& text, std::int64_t position, std::int64_t n);
Text reversedtext(Text text);
Text repeated(char16_t c, std::int64_t n);

} // namespace tessarin
