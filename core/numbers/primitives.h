// The text and number routines the conversions are written in. Stateless;
// a routine that cannot give a result throws Failure.
#pragma once

#include "formats/singleformat.h"
#include "text/characters.h"
#include "text/failure.h"
#include "text/text.h"

#include <bit>
#include <cstdint>

namespace tessarin {

// The value of the number at the start of the text. Skips leading blanks,
// then reads an optional sign, digits with an optional point, and an optional
// exponent part (e or E, optional sign, at least one digit). Reading stops at
// the first character that cannot continue the number; linear in the text.
//   "7" -> 7     "a" -> 0     "" -> 0      "-5" -> -5    "1a" -> 1
//   "a1" -> 0    "+" -> 0     "1e" -> 1    "2.5E-1" -> 0.25
//   "0x1.8p1" -> 3    "0x" -> 0    "１２" -> 12
// Correctly rounded; throws Failure beyond the double range.
double numval(const Text& text);

// numval of a one-character text: a digit's value, else 0.
inline int charval(char16_t c) noexcept {
    if (isdecimaldigit(c)) // the common case first, unfolded
        return c - u'0';
    c = halfwidth(c);
    return isdecimaldigit(c) ? c - u'0' : 0;
}

// General decimal text, at most 15 significant digits, no trailing zeros.
// Plain when the decimal exponent is -4 to 14, else d.dddE+XX.
//   0.1 -> "0.1"   1e15 -> "1E+15"   1.401298e-45 -> "1.401298E-45"
Text numtext(double value);

// numtext's form of a positive finite value rounded once, ties to even, to
// 1 to 17 significant digits, written at `out` (room for 23 code units).
//   (3.14159265, 7) -> "3.141593"    (1.4012984e-45, 7) -> "1.401298E-45"
// Returns the end of what it wrote.
char16_t* writerounded(char16_t* out, double value, int significant);

// a to the power b; throws Failure beyond the double range.
double power(double a, double b);

// 2 to a whole power k, exactly; throws Failure beyond the double range.
inline double powerof2(int k) {
    using F = binary64;
    auto field = [](int e) { // the normal double 2^e, written straight into its exponent field
        return std::bit_cast<double>(static_cast<F::Bits>(e + F::kExponentBias)
                                     << F::kFractionBits);
    };
    if (k > F::kLargestExponent)
        throw Failure("power beyond range");
    if (k >= F::kSmallestNormalExponent)
        return field(k);
    // A subnormal: an exact product of two normal powers.
    return k < F::kSmallestExponent
               ? 0.0
               : field(F::kSmallestNormalExponent) * field(k - F::kSmallestNormalExponent);
}

// The nearest 32-bit integer; Failure outside its range.
std::int32_t nearest32(double value);

// Rounds to single precision, to nearest, ties to even. Failure beyond the
// largest finite single of either sign; tiny values become subnormal or zero.
float tosingle(double value);

// Substrings with positions from 1; never fail on short texts.
Text lefttext(const Text& text, std::int64_t n);
Text righttext(const Text& text, std::int64_t n);
Text midtext(const Text& text, std::int64_t position, std::int64_t n);
Text repeated(char16_t c, std::int64_t n);

} // namespace tessarin
