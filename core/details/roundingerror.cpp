#include "details/roundingerror.h"

#include "numbers/bignumber.h"
#include "numbers/decimaltext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace tessarin {
namespace {

constexpr std::size_t kErrorDigits = 4;

Text widen(std::string_view ascii) {
    return Text(ascii.begin(), ascii.end());
}

// An exact difference: ±digits × 10^exponent; no digits for zero.
struct Difference {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;

    std::int64_t leading() const { return exponent + static_cast<std::int64_t>(digits.size()) - 1; }
    Text text() const {
        return digits.empty()
                   ? u"0"
                   : widen(join({negative ? "-" : "", fewdigits(digits, exponent, kErrorDigits)}));
    }
};

// typed − stored exactly, both made whole by the same 10^a × 2^b.
Difference exacterror(const DecimalNumber& typed, const Dyadic& stored) {
    std::string typeddigits(typed.digits.begin(), typed.digits.end());
    if (stored.significand == 0) // nothing stored: the error is the typed value
        return {typed.negative, typeddigits, typed.exponent};

    std::int64_t a = std::max<std::int64_t>(0, -typed.exponent);
    std::int64_t b = std::max(0, -stored.power);
    BigNumber t = BigNumber::fromdigits(typeddigits);
    t.multiplypowerof10(static_cast<std::size_t>(typed.exponent + a))
        .shiftleft(static_cast<std::size_t>(b));
    BigNumber s(stored.significand);
    s.shiftleft(static_cast<std::size_t>(stored.power + b))
        .multiplypowerof10(static_cast<std::size_t>(a));
    int order = compare(t, s);
    if (order == 0)
        return {};
    // Both have the same sign (the stored value is the typed one rounded), so
    // the error has the stored sign when the typed magnitude is the larger.
    bool negative = (order > 0) == stored.negative;
    // |t − s| / (10^a × 2^b) = |t − s| × 5^b / 10^(a + b)
    BigNumber difference = distance(t, s);
    difference.multiplypowerof5(static_cast<std::size_t>(b));
    return {negative, difference.decimaldigits(), -(a + b)};
}

// The error for a fractional power of ten, whose value no finite text holds:
// in extended precision, far finer than the single's rounding.
Text approximateerror(const DecimalNumber& typed, double x, const Dyadic& stored) {
    std::string text(typed.digits.begin(), typed.digits.end());
    text += 'e';
    text += std::to_string(typed.exponent);
    long double m = typed.digits.empty() ? 0.0L : std::strtold(text.c_str(), nullptr);
    // Zero at any power, even one past the extended range (0 × ∞ is no number).
    long double t = m == 0 ? 0.0L : m * std::pow(10.0L, static_cast<long double>(x));
    if (typed.negative)
        t = -t;
    long double magnitude = std::ldexp(static_cast<long double>(stored.significand), stored.power);
    long double error = t - (stored.negative ? -magnitude : magnitude);
    if (error == 0)
        return u"0";
    std::array<char, 64> buffer{};
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(error),
                             std::chars_format::scientific, static_cast<int>(kErrorDigits - 1))
                   .ptr;
    std::string s(buffer.data(), end);
    auto e = s.find('e');
    std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
    std::int64_t exponent =
        std::stoll(s.substr(e + 1)) - static_cast<std::int64_t>(kErrorDigits - 1);
    return widen(join({error < 0 ? "-" : "", fewdigits(digits, exponent, kErrorDigits)}));
}

} // namespace

RoundingError roundingerror(const TypedNumber& typed, const Dyadic& stored) {
    using Bound = RoundingError::Bound;
    if (typed.fractionalpower)
        return {Bound::approximate, approximateerror(typed.exact, typed.power, stored)};
    Difference error = exacterror(typed.exact, stored);
    if (typed.exact.digits.size() <= kKeptDigits)
        return {Bound::exact, error.text()};
    // The last digit stood in for dropped ones, so the typed value is known
    // to one unit there: the error is certain only far above that unit.
    std::int64_t certain = typed.exact.exponent + 2 + static_cast<std::int64_t>(kErrorDigits);
    if (!error.digits.empty() && error.leading() >= certain)
        return {Bound::approximate, error.text()};
    return {Bound::below, widen(join({"1", exponenttext(certain + 1)}))};
}

RoundingError roundingerror(const TypedNumber& typed, Single stored) {
    return roundingerror(typed, Dyadic{stored.negative(),
                                       stored.iszero() ? 0 : stored.significand(), stored.power()});
}

} // namespace tessarin
