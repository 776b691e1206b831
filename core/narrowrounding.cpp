#include "narrowrounding.h"

#include "decimalnumber.h"
#include "numberreader.h"
#include "primitives.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace tessarin {
namespace {

// Magnitudes past these decimal places lie beyond every format here, or
// below half of its smallest subnormal.
constexpr std::int64_t kLargestPlace = 50;
constexpr std::int64_t kSmallestPlace = -60;

Rational fromdecimal(const DecimalNumber& number) {
    Rational value;
    value.negative = number.negative;
    if (number.digits.empty()) {
        value.numerator = 0;
        return value;
    }
    std::int64_t place = number.exponent + static_cast<std::int64_t>(number.digits.size());
    if (place > kLargestPlace) {
        value.numerator = 1;
        value.numerator.multiplypowerof10(kLargestPlace);
    } else if (place < kSmallestPlace) {
        value.numerator = 1;
        value.denominator.multiplypowerof10(-kSmallestPlace);
    } else {
        value.numerator = BigNumber::fromdigits(std::string_view(
            number.digits.begin(),
            static_cast<std::size_t>(number.digits.end() - number.digits.begin())));
        if (number.exponent >= 0)
            value.numerator.multiplypowerof10(static_cast<std::size_t>(number.exponent));
        else
            value.denominator.multiplypowerof10(static_cast<std::size_t>(-number.exponent));
    }
    return value;
}

Rational fromdouble(double d) {
    Rational value;
    value.negative = std::signbit(d);
    int exponent = 0;
    double fraction = std::frexp(std::fabs(d), &exponent); // d = fraction × 2^exponent
    auto whole = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    value.numerator = whole;
    if (exponent >= 0)
        value.numerator.shiftleft(static_cast<std::size_t>(exponent));
    else
        value.denominator.shiftleft(static_cast<std::size_t>(-exponent));
    return value;
}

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

std::optional<Rational> typedvalue(const DecimalFields& fields) {
    if (encodesingle(fields).message)
        return std::nullopt;
    try {
        bool minus = fields.sign == u"-";
        double x = numval(fields.exponent);
        if (x != std::trunc(x)) {
            double d = numval(fields.mantissa) * power(10, x);
            Rational value = fromdouble(d);
            value.negative ^= minus;
            return value;
        }
        DecimalNumber m = scandecimal(fields.mantissa);
        // Far below -10^18 every mantissa gives zero, so x fits the integer.
        scaleexponent(m, static_cast<std::int64_t>(std::clamp(x, -1e18, 1e18)));
        Rational value = fromdecimal(m);
        value.negative ^= minus;
        return value;
    } catch (const Failure&) { // not for fields that encodesingle accepted
        return std::nullopt;
    }
}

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
    std::array<char, 4> digits{};
    auto end = std::to_chars(digits.data(), digits.data() + digits.size(), pattern, 16).ptr;
    out.hex = u"0x";
    out.hex.append(static_cast<std::size_t>(digits.data() + digits.size() - end), u'0');
    for (const char* c = digits.data(); c != end; ++c)
        out.hex += static_cast<char16_t>(*c >= 'a' ? *c - 'a' + 'A' : *c);
    if (Format::isinfinite(pattern))
        out.value = typed.negative ? u"-Infinity" : u"+Infinity";
    else
        out.value = decimaltext(formatvalue<Format>(pattern));
    return out;
}

} // namespace

std::optional<NarrowRoundings> narrowroundings(const DecimalFields& fields) {
    auto typed = typedvalue(fields);
    if (!typed)
        return std::nullopt;
    return NarrowRoundings{narrowvalue<binary16>(*typed), narrowvalue<bfloat16>(*typed)};
}

} // namespace tessarin
