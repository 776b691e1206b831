#include "narrowrounding.h"

#include "hexdigits.h"

#include <algorithm>
#include <cstddef>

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

template <typename Format> std::uint32_t roundonce(const Rational& value) {
    constexpr int kPrecision = Format::kFractionBits + 1;
    constexpr int kSmallestPower = Format::kSubnormalExponent - Format::kFractionBits;
    const std::uint32_t sign = value.negative ? Format::kSignMask : 0;
    const BigNumber& a = value.numerator;
    const BigNumber& b = value.denominator;
    if (a.iszero())
        return sign;

    // 1. The binade: 2^t ≤ a/b < 2^(t+1).
    auto t = static_cast<std::int64_t>(a.bitlength()) - static_cast<std::int64_t>(b.bitlength());
    if (!atleastshifted(a, b, t))
        --t;
    if (t > Format::kLargestExponent)
        return sign | Format::kPositiveInfinity;

    // 2. The value in units of its binade's last place (the smallest
    // subnormal's below the normals): q whole units and a remainder r / b'.
    std::int64_t k = std::max<std::int64_t>(t - Format::kFractionBits, kSmallestPower);
    BigNumber r = a, unit = b;
    if (k < 0)
        r.shiftleft(static_cast<std::size_t>(-k));
    else
        unit.shiftleft(static_cast<std::size_t>(k));
    std::uint32_t q = 0; // below 2^kPrecision, so the long division is short
    for (int bit = kPrecision; bit-- > 0;) {
        BigNumber step = unit;
        step.shiftleft(static_cast<std::size_t>(bit));
        if (compare(r, step) >= 0) {
            r = distance(r, step);
            q |= 1u << bit;
        }
    }

    // 3. To nearest, ties to even; a carry out of the significand moves into
    // the exponent field, and past the largest finite value into infinity.
    r.shiftleft(1);
    int half = compare(r, unit);
    if (half > 0 || (half == 0 && q % 2 == 1))
        ++q;
    std::uint64_t pattern =
        q + (static_cast<std::uint64_t>(k - kSmallestPower) << Format::kFractionBits);
    return sign |
           static_cast<std::uint32_t>(std::min<std::uint64_t>(pattern, Format::kPositiveInfinity));
}

template std::uint32_t roundonce<binary16>(const Rational&);
template std::uint32_t roundonce<bfloat16>(const Rational&);
template std::uint32_t roundonce<binary32>(const Rational&);

namespace {

template <typename Format> NarrowValue narrowvalue(const Rational& typed) {
    static_assert(Format::kBits == 16);
    NarrowValue out;
    std::uint32_t pattern = roundonce<Format>(typed);
    out.bits = static_cast<std::uint16_t>(pattern);
    out.hex = hexnumber(pattern, Format::kBits / 4);
    if (Format::isinfinite(pattern))
        out.value = typed.negative ? u"-Infinity" : u"+Infinity";
    else
        out.value = decimaltext(formatvalue<Format>(pattern));
    return out;
}

} // namespace

NarrowRoundings narrowroundings(const TypedNumber& typed) {
    Rational value = exactrational(typed);
    return {narrowvalue<binary16>(value), narrowvalue<bfloat16>(value)};
}

} // namespace tessarin
