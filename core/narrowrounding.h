// The typed decimal rounded once to the narrower formats engineers meet
// beside the single: half precision (binary16) and bfloat16. Once means from
// the typed digits, never from the single: rounding the single again would
// round twice and can land one step off.
#pragma once

#include "bignumber.h"
#include "conversion.h"
#include "exactdecimal.h"
#include "singleformat.h"

#include <cstdint>
#include <optional>

namespace tessarin {

// ±numerator / denominator.
struct Rational {
    bool negative = false;
    BigNumber numerator, denominator{1};
};

// The value encodesingle rounds, before its rounding; nothing where
// encodesingle gives a Message. With a whole power of ten it is exactly what
// was typed (the mantissa's digits as the reader keeps them, scaled by the
// power); beyond 10^50 or below 10^-60 in magnitude a stand-in on the same
// side, which every format here rounds alike (to infinity, to zero). With a
// fractional power of ten no finite text holds the value, and it is the
// double the encoder computes, mantissa × 10^x, which the single is rounded
// from too.
std::optional<Rational> typedvalue(const DecimalFields& fields);

// The value rounded to nearest, ties to even, into Format's pattern (in the
// low bits): subnormals where the format has them, zero of the value's sign
// below half the smallest subnormal, and infinity of its sign from halfway
// past the largest finite value on, as IEEE 754 overflows. Defined for
// binary16, bfloat16 and binary32.
template <typename Format> std::uint32_t roundonce(const Rational& value);

// |value| = significand × 2^power of a finite pattern of Format.
template <typename Format> constexpr Dyadic formatvalue(std::uint32_t pattern) {
    int field = Format::exponentfield(pattern);
    bool denormal = Format::isdenormalfield(field);
    std::uint32_t fraction = Format::fraction(pattern);
    return {(pattern & Format::kSignMask) != 0, denormal ? fraction : fraction | Format::kHiddenBit,
            (denormal ? Format::kSubnormalExponent : field - Format::kExponentBias) -
                Format::kFractionBits};
}

// One narrower rounding of the typed value, as the details show it.
struct NarrowValue {
    std::uint16_t bits = 0;
    Text hex;   // "0x4248": four hex digits, upper case
    Text value; // what the format stores: decimaltext, or "+Infinity", "-Infinity"
};
struct NarrowRoundings {
    NarrowValue half;     // binary16
    NarrowValue bfloat16; // bfloat16
};
// Nothing where encodesingle gives a Message.
//   + 3.14159 E 0  ->  half 0x4248 3.140625, bfloat16 0x4049 3.140625
//   + 1 E 5        ->  half 0x7C00 +Infinity (beyond 65504), bfloat16 0x47C3 99840
std::optional<NarrowRoundings> narrowroundings(const DecimalFields& fields);

} // namespace tessarin
