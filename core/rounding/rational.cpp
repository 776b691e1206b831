#include "rounding/rational.h"

#include "rounding/rounding.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace tessarin {
namespace {

// Past these decimal places a magnitude lies beyond binary64's largest
// finite value (10^308.3), or below half its smallest subnormal (10^-323.6).
constexpr std::int64_t kLargestPlace = 400;
constexpr std::int64_t kSmallestPlace = -400;

Rational fromdecimal(const DecimalNumber& number) {
    Rational value;
    value.negative = number.negative;
    if (number.digits.empty())
        return value;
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

} // namespace

Rational fromdouble(double value) {
    return rationalof(dyadicof(value));
}

Rational exactrational(const TypedNumber& typed) {
    return typed.fractionalpower ? fromdouble(typed.scaled) : fromdecimal(typed.exact);
}

} // namespace tessarin
