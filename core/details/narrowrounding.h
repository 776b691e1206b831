// The typed decimal rounded once to the other formats engineers meet beside
// the single: double, half precision (binary16), bfloat16, TF32 and the two
// 8-bit floats E5M2 and E4M3, with the IEEE 754 exceptions each rounding
// raises. Once means from the typed digits, never from the single: rounding
// the single again would round twice and can land one step off.
#pragma once

#include "formats/single.h"
#include "formats/singleformat.h"
#include "numbers/exactdecimal.h"
#include "reading/typednumber.h"
#include "rounding/rational.h"
#include "rounding/rounding.h"
#include "text/text.h"

#include <cstdint>
#include <optional>

namespace tessarin {

// One rounding of the value, as the details show it.
struct NarrowValue {
    std::uint64_t bits = 0; // the pattern in the low bits (TF32: 19 of them)
    // The pattern in hex, upper case, as wide as its word: "0x4248", "0x3C"
    // and TF32 in the upper 19 bits of a 32-bit word, the low 13 zero:
    // "0x40490000"; binary64's 16 digits.
    Text hex;
    // What the format stores: decimaltext, for binary64 the shortest text
    // that reads back to it; "+Infinity", "-Infinity", "NaN".
    Text value;
    Exceptions raised;
};
struct NarrowRoundings {
    // Rounded from the single (after 十进制), not from the typed value; the
    // double is then the single exactly.
    bool fromsingle = false;
    NarrowValue doubleprecision; // binary64
    NarrowValue half;            // binary16
    NarrowValue bfloat16;        // bfloat16
    NarrowValue tf32;            // TF32
    NarrowValue e5m2;            // FP8 E5M2
    NarrowValue e4m3;            // FP8 E4M3, saturating: ±448 past it
    // E4M3 that does not saturate (NaN past 448), where it differs from e4m3.
    std::optional<NarrowValue> e4m3nonsaturating;
};
// The value rounded once to each. `approximate` says it stands for one no
// finite text holds (a fractional power of ten): every rounding of a nonzero
// one is then inexact.
//   + 3.14159 E 0  ->  double 0x400921F9F01B866E 3.14159, half 0x4248 3.140625,
//                      bfloat16 0x4049 3.140625, TF32 0x40490000, E5M2 0x42 3, E4M3 0x45 3.25
//   + 500 E 0      ->  half 0x5FD0 500, E5M2 0x60 512, E4M3 0x7E 448 and 0x7F NaN, both overflowing
NarrowRoundings narrowroundings(const Rational& value, bool approximate = false);
// The typed value rounded once to each, as encodesingle read it.
NarrowRoundings narrowroundings(const TypedNumber& typed);

// The single rounded to each, the double exactly. Infinities stay infinite
// (E4M3: ±448 saturating, NaN not), NaNs stay NaN, quiet, with the sign and
// as much of the payload as fits; a signalling one raises invalid.
NarrowRoundings narrowroundings(Single value);

// The typed value rounded once to the single, for what that raised, and to
// the others, as encodesingle read it.
struct TypedRoundings {
    std::uint32_t single = 0; // the single this rounding gave, as the encoder's should be
    Exceptions tosingle;
    NarrowRoundings narrower;
};
TypedRoundings typedroundings(const TypedNumber& typed);

} // namespace tessarin
