#include "exactdecimal.h"

#include "bignumber.h"

namespace tessarin {
namespace {

constexpr std::int64_t kLowestPositional = -6;
constexpr std::int64_t kHighestPositional = 16;

// "E-07", "E+38": exponents as the exact value writes them.
std::string exponenttext(std::int64_t exponent) {
    std::int64_t magnitude = exponent < 0 ? -exponent : exponent;
    std::string out = exponent < 0 ? "E-" : "E+";
    if (magnitude < 10)
        out += '0';
    out += std::to_string(magnitude);
    return out;
}

} // namespace

ExactDecimal exactdecimal(const Dyadic& value) {
    ExactDecimal out;
    out.negative = value.negative;
    if (value.significand == 0)
        return out;
    BigNumber whole(value.significand);
    if (value.power >= 0) {
        whole.shiftleft(static_cast<std::size_t>(value.power));
    } else { // significand / 2^k = significand × 5^k / 10^k
        whole.multiplypowerof5(static_cast<std::size_t>(-value.power));
        out.exponent = value.power;
    }
    out.digits = whole.decimaldigits();
    auto last = out.digits.find_last_not_of('0');
    out.exponent += static_cast<std::int64_t>(out.digits.size() - 1 - last);
    out.digits.resize(last + 1);
    return out;
}

Text decimaltext(const Dyadic& value, std::size_t keep) {
    ExactDecimal exact = exactdecimal(value);
    std::string out = exact.negative ? "-" : "";
    if (exact.digits.empty())
        return exact.negative ? u"-0" : u"0";

    std::int64_t leading = exact.exponent + static_cast<std::int64_t>(exact.digits.size()) - 1;
    bool cut = exact.digits.size() > keep;
    std::string digits = cut ? exact.digits.substr(0, keep) : exact.digits;
    // A cut text is positional only where its digits reach the point, so
    // that no zero stands in for a dropped digit.
    bool positional = leading >= kLowestPositional && leading <= kHighestPositional &&
                      (!cut || leading < static_cast<std::int64_t>(keep));
    // Held back so that it can follow the "…" of a cut text.
    std::string exponent;
    if (!positional) {
        out += digits[0];
        if (digits.size() > 1)
            out.append(".").append(digits, 1);
        exponent = exponenttext(leading);
    } else if (leading < 0) {
        // A leading place of −2 puts one zero after the point, as in 0.05.
        out.append("0.").append(static_cast<std::size_t>(-leading - 1), '0').append(digits);
    } else {
        auto whole = static_cast<std::size_t>(leading + 1);
        // 1 × 10^2 has 3 integer places and one digit, so two zeros are added.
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
