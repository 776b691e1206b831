// Where a finite single sits among the others: the singles on either side,
// the gap to the next one away from zero, and the real numbers that round
// to it. Values only; the window writes the words around them.
#pragma once

#include "formats/single.h"
#include "numbers/exactdecimal.h"
#include "text/text.h"

#include <optional>

namespace tessarin {

// nextDown and nextUp of a finite single, each with its shortest text
// (shortesttext); the step beyond the largest finite of either sign is
// written "+Infinity" or "-Infinity", as the decoder writes it. Nothing for
// infinities and NaN.
//   3.1415927 (0x40490FDB)  ->  3.1415925, 3.141593
//   +0 and -0               ->  -1e-45, 1e-45
//   3.4028235e+38           ->  3.4028233e+38, +Infinity
struct Neighbours {
    Single previous, next;
    Text previoustext, nexttext;
};
std::optional<Neighbours> neighbours(Single value);

// The ULP: the gap from a finite single to the next one away from zero,
// 2^power. Always 2^(the single's power()): at the largest finite single it
// is the gap to 2^128, where the next binade would start (2^104); at either
// zero and among subnormals it is the smallest subnormal (2^-149). Nothing
// for infinities and NaN.
//   1 -> 2^-23 = "1.1920928955078125E-07"     π -> 2^-22
struct Ulp {
    int power;
    Text decimal; // exact, or cut as decimaltext cuts
};
std::optional<Ulp> ulp(Single value);

// The real numbers that encodesingle rounds to a finite single (to nearest,
// ties to even), from `lower` to `upper`. A bound lies halfway to a
// neighbour and rounds here exactly when this significand is even: both
// bounds are included or both excluded. Special places:
//   - at a binade's first single (fraction 0, exponent field 2 or more) the
//     single below is half as far, so the lower bound is closer;
//   - +0 holds [0, 2^-150] and -0 [-2^-150, -0] (a typed zero keeps its
//     sign; 2^-150 ties with 2^-149, whose significand is odd);
//   - the largest finite single's upper bound, 2^128 - 2^104/2, would tie
//     with 2^128 and overflows: excluded, as its odd significand says.
// Nothing for infinities and NaN.
//   π (0x40490FDB, odd)  ->  (3.1415926218032836…, 3.1415928602218627…)
//   1 (0x3F800000)       ->  [0.99999997019767761…, 1.0000000596046447…]
struct IntervalBound {
    Dyadic value;
    Text text; // decimaltext of the value
    bool included;
};
struct RoundingInterval {
    IntervalBound lower, upper;
};
std::optional<RoundingInterval> roundinginterval(Single value);

} // namespace tessarin
