// The typed decimal rounded once to the narrower formats engineers meet
// beside the single: half precision (binary16) and bfloat16. Once means from
// the typed digits, never from the single: rounding the single again would
// round twice and can land one step off.
#pragma once

#include "exactdecimal.h"
#include "rational.h"
#include "singleformat.h"
#include "text.h"
#include "typednumber.h"

#include <cstdint>
#include <optional>

namespace tessarin {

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
// The typed value rounded once to each, as encodesingle read it.
//   + 3.14159 E 0  ->  half 0x4248 3.140625, bfloat16 0x4049 3.140625
//   + 1 E 5        ->  half 0x7C00 +Infinity (beyond 65504), bfloat16 0x47C3 99840
NarrowRoundings narrowroundings(const TypedNumber& typed);

} // namespace tessarin
