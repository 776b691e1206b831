#include "rounding/rounding.h"

#include <algorithm>
#include <bit>

namespace tessarin {
namespace {

// a ≥ b × 2^shift, for a shift of either sign.
bool atleastshifted(const BigNumber& a, const BigNumber& b, std::int64_t shift) {
    BigNumber left = a, right = b;
    if (shift >= 0)
        right.shiftleft(static_cast<std::size_t>(shift));
    else
        left.shiftleft(static_cast<std::size_t>(-shift));
    return compare(left, right) >= 0;
}

// Whether a magnitude whose last kept bit is `odd`, followed by the guard bit
// and by `rest` (any 1 after it), goes up one unit in `direction`; 恒置1 never
// adds, it sets the last bit.
bool roundsup(Direction direction, bool negative, bool odd, bool guard, bool rest) {
    switch (direction) {
    case Direction::nearesteven:
        return guard && (rest || odd);
    case Direction::nearestaway:
        return guard;
    case Direction::up:
        return !negative && (guard || rest);
    case Direction::down:
        return negative && (guard || rest);
    case Direction::towardzero:
    case Direction::jam:
        return false;
    }
    return false;
}

// Whether a value past the largest finite one becomes infinite (else the
// largest finite value).
bool overflowstoinfinity(Direction direction, bool negative, Overflow overflow) {
    if (overflow == Overflow::saturate)
        return false;
    switch (direction) {
    case Direction::towardzero:
        return false;
    case Direction::up:
        return !negative;
    case Direction::down:
        return negative;
    default:
        return true;
    }
}

} // namespace

template <typename Format>
RoundingDecision<Format> roundexact(const Rational& value, Direction direction, Overflow overflow) {
    using Bits = typename Format::Bits;
    constexpr int kPrecision = Format::kFractionBits + 1;
    constexpr int kSmallestPower = Format::kSmallestExponent;
    RoundingDecision<Format> out;
    out.negative = value.negative;
    const Bits sign = value.negative ? Format::kSignMask : Bits(0);
    const BigNumber& a = value.numerator;
    const BigNumber& b = value.denominator;
    out.bits = sign;
    if (a.iszero()) {
        out.zero = true;
        return out;
    }

    // 1. The binade: 2^t ≤ a/b < 2^(t+1).
    auto t = static_cast<std::int64_t>(a.bitlength()) - static_cast<std::int64_t>(b.bitlength());
    if (!atleastshifted(a, b, t))
        --t;
    out.binade = t;

    // 2. The value in units of its binade's last place (the smallest
    // subnormal's below the normals): q whole units and a remainder r / unit.
    std::int64_t k = std::max<std::int64_t>(t - Format::kFractionBits, kSmallestPower);
    out.lastplace = k;
    BigNumber r = a, unit = b;
    if (k < 0)
        r.shiftleft(static_cast<std::size_t>(-k));
    else
        unit.shiftleft(static_cast<std::size_t>(k));
    std::uint64_t q = 0; // below 2^kPrecision, so the long division is short
    for (int bit = kPrecision; bit-- > 0;) {
        BigNumber step = unit;
        step.shiftleft(static_cast<std::size_t>(bit));
        if (compare(r, step) >= 0) {
            r = distance(r, step);
            q |= std::uint64_t(1) << bit;
        }
    }
    out.kept = q;

    // 3. The bits dropped: guard, round, and sticky for whatever is left.
    r.shiftleft(2); // in quarter units: guard weighs 2 units, round 1
    BigNumber twounits = unit;
    twounits.shiftleft(1);
    if ((out.guard = compare(r, twounits) >= 0))
        r = distance(r, twounits);
    if ((out.round = compare(r, unit) >= 0))
        r = distance(r, unit);
    out.sticky = !r.iszero();
    const bool exact = out.exact();

    // 4. The direction decides; a carry out of the kept bits moves into the
    // exponent field, since the fields count on from the smallest place.
    out.roundup = roundsup(direction, out.negative, q % 2 == 1, out.guard, out.round || out.sticky);
    out.jammed = direction == Direction::jam && !exact && q % 2 == 0;
    std::uint64_t rounded = out.jammed ? q | 1 : q + out.roundup;
    out.carry = out.roundup && q != 0 && std::has_single_bit(rounded);

    // 5. Tiny after rounding: below 2^emin once rounded to the full precision
    // with no bound on the exponent. Only the top of the binade below can
    // reach 2^emin: there the unbounded rounding keeps one bit more (the
    // guard bit), all ones, and its own guard is the round bit.
    out.tiny = t < Format::kSmallestNormalExponent;
    if (t == Format::kSmallestNormalExponent - 1 && q == Format::kHiddenBit - 1 && out.guard)
        out.tiny = !roundsup(direction, out.negative, true, out.round, out.sticky);
    out.raised.inexact = !exact;
    out.raised.underflow = out.tiny && !exact;

    auto overflowed = [&] {
        out.raised.overflow = out.raised.inexact = true;
        out.raised.underflow = false;
        out.tiny = false;
        Bits beyond = !overflowstoinfinity(direction, out.negative, overflow)
                          ? Format::kLargestFinite
                      : Format::kHasInfinity ? Format::kPositiveInfinity
                                             : Format::kNaN;
        out.bits = sign | beyond;
        return out;
    };
    if (t > Format::kLargestExponent)
        return overflowed();
    std::uint64_t pattern =
        rounded + (static_cast<std::uint64_t>(k - kSmallestPower) << Format::kFractionBits);
    if (pattern > Format::kLargestFinite)
        return overflowed();
    out.bits = sign | static_cast<Bits>(pattern);
    return out;
}

#define TESSARIN_ROUNDEXACT(Format)                                                                \
    template RoundingDecision<Format> roundexact<Format>(const Rational&, Direction, Overflow);
TESSARIN_ROUNDEXACT(binary16)
TESSARIN_ROUNDEXACT(bfloat16)
TESSARIN_ROUNDEXACT(binary32)
TESSARIN_ROUNDEXACT(binary64)
TESSARIN_ROUNDEXACT(tf32)
TESSARIN_ROUNDEXACT(e5m2)
TESSARIN_ROUNDEXACT(e4m3)
#undef TESSARIN_ROUNDEXACT

Rational rationalof(const Dyadic& value) {
    Rational r;
    r.negative = value.negative;
    r.numerator = value.significand;
    if (value.power >= 0)
        r.numerator.shiftleft(static_cast<std::size_t>(value.power));
    else
        r.denominator.shiftleft(static_cast<std::size_t>(-value.power));
    return r;
}

} // namespace tessarin
