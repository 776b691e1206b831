// One rounding of an exact value into a binary format, in any direction,
// that reports how it decided: the binade, the bits kept, the guard, round
// and sticky bits, whether the last kept bit went up, a carry into the next
// binade, tininess and the IEEE 754 exceptions. Every rounding in the core
// reads it: the details, the other formats, the working and the arithmetic.
#pragma once

#include "formats/singleformat.h"
#include "numbers/exactdecimal.h"
#include "rounding/rational.h"

#include <array>
#include <cstdint>

namespace tessarin {

enum class Direction {
    nearesteven, // to nearest, ties to even: IEEE 754's default, the conversion's
    towardzero,  // cut off
    up,          // toward +infinity
    down,        // toward -infinity
    nearestaway, // to nearest, ties away from zero: the books' 0舍1入
    jam,         // the books' 恒置1: cut off, the last kept bit set when anything is dropped
};
inline constexpr std::array<Direction, 6> alldirections{
    Direction::nearesteven, Direction::towardzero,  Direction::up,
    Direction::down,        Direction::nearestaway, Direction::jam};
// The four directions a processor's floating-point environment offers.
constexpr bool isieeedirection(Direction direction) {
    return direction != Direction::nearestaway && direction != Direction::jam;
}

// The IEEE 754 exceptions a rounding raised, none of them trapped.
struct Exceptions {
    bool invalid = false; // a signalling NaN converted, or an operation with no value
    bool divisionbyzero = false;
    bool overflow = false;  // rounded past the largest finite value
    bool underflow = false; // tiny and inexact, tininess detected after
                            // rounding (as x86 and ARM detect it): the value
                            // rounded to the format's precision with no
                            // bound on the exponent is below the smallest normal
    bool inexact = false;
    friend bool operator==(const Exceptions&, const Exceptions&) = default;
};

// What a value past the largest finite one becomes.
enum class Overflow {
    standard, // as the direction says: infinity of its sign (NaN in a format
              // without infinities), or the largest finite value where the
              // direction rounds toward zero
    saturate, // the largest finite value of its sign
};

template <typename Format> struct RoundingDecision {
    bool negative = false;
    bool zero = false;          // the value is 0: nothing to round
    std::int64_t binade = 0;    // 2^binade ≤ |value| < 2^(binade + 1)
    std::int64_t lastplace = 0; // the last kept bit's weight, 2^lastplace: binade − fraction
                                // bits, never below the smallest subnormal's
    std::uint64_t kept = 0; // |value| cut off after that bit, in its units (hidden bit included)
    bool guard = false;     // the first bit dropped
    bool round = false;     // the second
    bool sticky = false;    // any 1 further on
    bool roundup = false;   // 末位加 1: one unit added to the kept bits
    bool jammed = false;    // 恒置1 set the last kept bit
    bool carry = false;     // the round-up reached the next power of two
    bool tiny = false;      // nonzero and below the smallest normal after rounding
    Exceptions raised;
    typename Format::Bits bits = 0; // the result's pattern

    bool exact() const { return !guard && !round && !sticky; }
    // Below the smallest normal before rounding, so fewer bits are kept.
    bool belownormal() const { return !zero && binade < Format::kSmallestNormalExponent; }
};

// The value rounded once into Format: subnormals and zero of the value's sign
// below them, and past the largest finite value as `overflow` and the
// direction say (from halfway past it on to nearest in IEEE 754 formats;
// past 464 in E4M3, whose tie at 464 goes to the even 448). Defined for
// every format of singleformat.h.
//   0.1, binary32, nearest even  ->  binade -4, kept 0xCCCCCC, G 1 R 1 S 1, up, 0x3DCCCCCD
//   0.1, binary32, toward zero   ->  the same bits kept, not up,            0x3DCCCCCC
template <typename Format>
RoundingDecision<Format> roundexact(const Rational& value,
                                    Direction direction = Direction::nearesteven,
                                    Overflow overflow = Overflow::standard);
template <typename Format> typename Format::Bits roundonce(const Rational& value) {
    return roundexact<Format>(value).bits;
}

// |value| = significand × 2^power of a finite pattern of Format.
template <typename Format> constexpr Dyadic formatvalue(typename Format::Bits pattern) {
    int field = Format::exponentfield(pattern);
    bool denormal = Format::isdenormalfield(field);
    std::uint64_t fraction = Format::fraction(pattern);
    return {(pattern & Format::kSignMask) != 0, denormal ? fraction : fraction | Format::kHiddenBit,
            (denormal ? Format::kSmallestNormalExponent : field - Format::kExponentBias) -
                Format::kFractionBits};
}

// The exact value of a finite pattern.
Rational rationalof(const Dyadic& value);

} // namespace tessarin
