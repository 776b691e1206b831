#include "rounding/narrowrounding.h"

#include "text/hexdigits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <string_view>
#include <type_traits>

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

} // namespace

template <typename Format> Rounded<Format> roundraising(const Rational& value, Overflow overflow) {
    using Bits = typename Format::Bits;
    constexpr int kPrecision = Format::kFractionBits + 1;
    constexpr int kSmallestPower = Format::kSmallestExponent;
    Rounded<Format> out;
    const Bits sign = value.negative ? Format::kSignMask : Bits(0);
    const BigNumber& a = value.numerator;
    const BigNumber& b = value.denominator;
    out.bits = sign;
    if (a.iszero())
        return out;
    auto overflowed = [&] {
        out.raised.overflow = out.raised.inexact = true;
        Bits beyond = overflow == Overflow::saturate ? Format::kLargestFinite
                      : Format::kHasInfinity         ? Format::kPositiveInfinity
                                                     : Format::kNaN;
        out.bits = sign | beyond;
        return out;
    };

    // 1. The binade: 2^t ≤ a/b < 2^(t+1).
    auto t = static_cast<std::int64_t>(a.bitlength()) - static_cast<std::int64_t>(b.bitlength());
    if (!atleastshifted(a, b, t))
        --t;
    if (t > Format::kLargestExponent)
        return overflowed();

    // 2. The value in units of its binade's last place (the smallest
    // subnormal's below the normals): q whole units and a remainder r / b'.
    std::int64_t k = std::max<std::int64_t>(t - Format::kFractionBits, kSmallestPower);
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
    bool exact = r.iszero();

    // 3. Tiny after rounding: below the smallest normal 2^emin once rounded
    // to the full precision with no bound on the exponent. Only the top of
    // the binade below reaches 2^emin: there the last place is half a unit,
    // and from a quarter unit below 2^emin on (the largest subnormal's q and
    // r / b' ≥ 3/4) the value rounds up to it.
    out.tiny = t < Format::kSubnormalExponent;
    if (t == Format::kSubnormalExponent - 1 && q == Format::kHiddenBit - 1) {
        BigNumber fourr = r, threeunits = unit;
        fourr.shiftleft(2);
        threeunits.multiply(3);
        out.tiny = compare(fourr, threeunits) < 0;
    }

    // 4. To nearest, ties to even; a carry out of the significand moves into
    // the exponent field, and past the largest finite value overflows.
    r.shiftleft(1);
    int half = compare(r, unit);
    if (half > 0 || (half == 0 && q % 2 == 1))
        ++q;
    std::uint64_t pattern =
        q + (static_cast<std::uint64_t>(k - kSmallestPower) << Format::kFractionBits);
    out.raised.inexact = !exact;
    out.raised.underflow = out.tiny && !exact;
    if (pattern > Format::kLargestFinite)
        return overflowed();
    out.bits = sign | static_cast<Bits>(pattern);
    return out;
}

#define TESSARIN_ROUNDRAISING(Format)                                                              \
    template Rounded<Format> roundraising<Format>(const Rational&, Overflow);
TESSARIN_ROUNDRAISING(binary16)
TESSARIN_ROUNDRAISING(bfloat16)
TESSARIN_ROUNDRAISING(binary32)
TESSARIN_ROUNDRAISING(binary64)
TESSARIN_ROUNDRAISING(tf32)
TESSARIN_ROUNDRAISING(e5m2)
TESSARIN_ROUNDRAISING(e4m3)
#undef TESSARIN_ROUNDRAISING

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

namespace {

Text widen(std::string_view ascii) {
    return Text(ascii.begin(), ascii.end());
}

template <typename Format>
NarrowValue narrowvalue(typename Format::Bits pattern, const Exceptions& raised) {
    NarrowValue out;
    out.bits = pattern;
    out.raised = raised;
    out.hex = hexnumber(Format::inword(pattern), Format::kWordBits / 4);
    bool negative = (pattern & Format::kSignMask) != 0;
    if (Format::isnan(pattern)) {
        out.value = u"NaN";
    } else if (Format::isinfinite(pattern)) {
        out.value = negative ? u"-Infinity" : u"+Infinity";
    } else if constexpr (std::is_same_v<Format, binary64>) {
        std::array<char, 32> buffer{};
        auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                 std::bit_cast<double>(pattern))
                       .ptr;
        out.value =
            widen(std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())));
    } else {
        out.value = decimaltext(formatvalue<Format>(pattern));
    }
    return out;
}

// The rounding of a value that may stand for one no finite text holds: then
// inexact whenever it is nonzero, and so underflowing whenever it is tiny.
template <typename Format>
Rounded<Format> roundtyped(const Rational& value, bool approximate, Overflow overflow) {
    Rounded<Format> r = roundraising<Format>(value, overflow);
    if (approximate && !value.numerator.iszero()) {
        r.raised.inexact = true;
        r.raised.underflow = r.tiny;
    }
    return r;
}
template <typename Format>
NarrowValue rounded(const Rational& value, bool approximate, Overflow overflow) {
    Rounded<Format> r = roundtyped<Format>(value, approximate, overflow);
    return narrowvalue<Format>(r.bits, r.raised);
}
template <typename Format> NarrowValue rounded(const Rational& value, bool approximate) {
    return rounded<Format>(value, approximate, Overflow::standard);
}

// A single's infinity or NaN in Format: infinity stays infinite (or, where the
// format has none, becomes the largest finite value saturating, NaN not, an
// overflow like any value past the largest); NaN stays NaN, quiet, with the
// sign and the payload's leading bits.
template <typename Format> NarrowValue special(Single value, Overflow overflow) {
    using Bits = typename Format::Bits;
    Bits sign = value.negative() ? Format::kSignMask : Bits(0);
    Exceptions raised;
    if (value.isinfinite()) {
        if constexpr (Format::kHasInfinity)
            return narrowvalue<Format>(sign | Format::kPositiveInfinity, raised);
        raised.overflow = raised.inexact = true; // the value changed: never exact
        return narrowvalue<Format>(
            sign | (overflow == Overflow::saturate ? Format::kLargestFinite : Format::kNaN),
            raised);
    }
    raised.invalid = (value.fraction() & binary32::kQuietBit) == 0;
    if constexpr (!Format::kHasInfinity) {
        return narrowvalue<Format>(sign | Format::kNaN, raised);
    } else {
        constexpr int kShift = Format::kFractionBits - binary32::kFractionBits;
        std::uint64_t payload = value.fraction();
        if constexpr (kShift >= 0)
            payload <<= kShift;
        else
            payload >>= -kShift;
        return narrowvalue<Format>(
            sign | Format::kExponentMask | Format::kQuietBit | static_cast<Bits>(payload), raised);
    }
}
template <typename Format> NarrowValue special(Single value) {
    return special<Format>(value, Overflow::standard);
}

} // namespace

NarrowRoundings narrowroundings(const Rational& typed, bool approximate) {
    NarrowRoundings out;
    out.doubleprecision = rounded<binary64>(typed, approximate);
    out.half = rounded<binary16>(typed, approximate);
    out.bfloat16 = rounded<bfloat16>(typed, approximate);
    out.tf32 = rounded<tf32>(typed, approximate);
    out.e5m2 = rounded<e5m2>(typed, approximate);
    out.e4m3 = rounded<e4m3>(typed, approximate, Overflow::saturate);
    NarrowValue nonsaturating = rounded<e4m3>(typed, approximate, Overflow::standard);
    if (nonsaturating.bits != out.e4m3.bits)
        out.e4m3nonsaturating = nonsaturating;
    return out;
}

NarrowRoundings narrowroundings(Single value) {
    if (value.isfinite()) {
        NarrowRoundings out = narrowroundings(rationalof(formatvalue<binary32>(value.bits())));
        out.fromsingle = true;
        return out;
    }
    NarrowRoundings out;
    out.fromsingle = true;
    out.doubleprecision = special<binary64>(value);
    out.half = special<binary16>(value);
    out.bfloat16 = special<bfloat16>(value);
    out.tf32 = special<tf32>(value);
    out.e5m2 = special<e5m2>(value);
    out.e4m3 = special<e4m3>(value, Overflow::saturate);
    NarrowValue nonsaturating = special<e4m3>(value, Overflow::standard);
    if (nonsaturating.bits != out.e4m3.bits)
        out.e4m3nonsaturating = nonsaturating;
    return out;
}

NarrowRoundings narrowroundings(const TypedNumber& typed) {
    return narrowroundings(exactrational(typed), typed.fractionalpower);
}

TypedRoundings typedroundings(const TypedNumber& typed) {
    Rational value = exactrational(typed);
    Rounded<binary32> single =
        roundtyped<binary32>(value, typed.fractionalpower, Overflow::standard);
    return {single.bits, single.raised, narrowroundings(value, typed.fractionalpower)};
}

} // namespace tessarin
