#include "numbers/exactdecimal.h"

#include "numbers/decimaltext.h"

#include <cmath>

namespace tessarin {
namespace {

constexpr std::int64_t kLowestPositional = -6;
constexpr std::int64_t kHighestPositional = 16;

} // namespace

Dyadic dyadicof(double value) {
    int exponent = 0;
    double fraction = std::frexp(std::fabs(value), &exponent); // |value| = fraction × 2^exponent
    return {std::signbit(value), static_cast<std::uint64_t>(std::ldexp(fraction, 53)),
            exponent - 53};
}

ExactDecimal exactdecimal(const Dyadic& value) {
    ExactDecimal out = exactdecimal(BigNumber(value.significand), value.power);
    out.negative = value.negative;
    return out;
}

ExactDecimal exactdecimal(BigNumber whole, std::int64_t power) {
    ExactDecimal out;
    if (whole.iszero())
        return out;
    if (power >= 0) {
        whole.shiftleft(static_cast<std::size_t>(power));
    } else { // whole / 2^k = whole × 5^k / 10^k
        whole.multiplypowerof5(static_cast<std::size_t>(-power));
        out.exponent = power;
    }
    out.digits = whole.decimaldigits();
    auto last = out.digits.find_last_not_of('0');
    out.exponent += static_cast<std::int64_t>(out.digits.size() - 1 - last);
    out.digits.resize(last + 1);
    return out;
}

Text decimaltext(const Dyadic& value, std::size_t keep) {
    return decimaltext(exactdecimal(value), keep);
}

Text decimaltext(const ExactDecimal& exact, std::size_t keep) {
    std::string out = exact.negative ? "-" : "";
    if (exact.digits.empty())
        return exact.negative ? u"-0" : u"0";

    std::int64_t leading = exact.exponent + static_cast<std::int64_t>(exact.digits.size()) - 1;
    bool cut = exact.digits.size() > keep;
    std::string digits = cut ? exact.digits.substr(0, keep) : exact.digits;
    // A cut text is positional only where its digits reach the point, so
    // that no zero stands in for a dropped digit.
    bool positional = leading >= kLowestPositional &&
                      (leading <= kHighestPositional || keep == kAllDigits) &&
                      (!cut || leading < static_cast<std::int64_t>(keep));
    std::string exponent;
    if (!positional) {
        out += digits[0];
        if (digits.size() > 1)
            out.append(".").append(digits, 1);
        exponent = exponenttext(leading);
    } else if (leading < 0) {
        out.append("0.").append(static_cast<std::size_t>(-leading - 1), '0').append(digits);
    } else {
        auto whole = static_cast<std::size_t>(leading + 1);
        if (digits.size() <= whole)
            out.append(digits).append(whole - digits.size(), '0');
        else
            out.append(digits, 0, whole).append(".").append(digits, whole);
    }
    Text text(out.begin(), out.end());
    if (cut)
        text += u'…';
    text.append(exponent.begin(), exponent.end());
    return text;
}

} // namespace tessarin
