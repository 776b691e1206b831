// The exact decimal value of a binary fraction, as the details write values
// that a format stores and the bounds between them.
#pragma once

#include "numbers/bignumber.h"
#include "text/text.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace tessarin {

// ±significand × 2^power: every finite value of a binary format, and every
// point halfway between two of them.
struct Dyadic {
    bool negative = false;
    std::uint64_t significand = 0;
    int power = 0;
};

// value = digits × 10^exponent, every digit, no leading or trailing zeros;
// no digits for zero.
struct ExactDecimal {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;
};
// A finite double exactly: its 53-bit significand and power, with its sign.
Dyadic dyadicof(double value);

ExactDecimal exactdecimal(const Dyadic& value);
// The magnitude whole × 2^power, of any size.
ExactDecimal exactdecimal(BigNumber whole, std::int64_t power);

// The most significant digits the details show of a long exact value.
inline constexpr std::size_t kShownDigits = 17;

// The value with every digit when it has at most `keep` significant digits,
// else its first `keep` digits, cut (not rounded), and "…". Positional when
// the leading digit's place is 10^-6 to 10^16, else d.ddd…E±XX.
//   3 × 2^-1                       ->  "1.5"
//   (2^25 − 1) × 2^-24 (long)      ->  "1.9999999403953552…"
//   2^104                          ->  "2.0282409603651670…E+31"
//   2^-149                         ->  "1.4012984643248170…E-45"
//   −0                             ->  "-0"
Text decimaltext(const Dyadic& value, std::size_t keep = kShownDigits);
// The one writer of exact decimals: as above, and with kAllDigits every digit,
// positional from 10^-6 up however large (3.4028234663852886E+38 written out).
inline constexpr std::size_t kAllDigits = static_cast<std::size_t>(-1);
Text decimaltext(const ExactDecimal& value, std::size_t keep = kShownDigits);

} // namespace tessarin
