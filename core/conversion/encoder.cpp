#include "conversion/conversion.h"
#include "numbers/decimalnumber.h"
#include "numbers/primitives.h"
#include "reading/numberreader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

namespace tessarin {
namespace {

constexpr int kLargestPowerOfTen = binary64::kLargestPowerOfTen; // 10^308

// Whether from_chars' "out of range" for "digits.digitse±x" means beyond the
// largest single (10^38 and more) rather than below half the smallest
// (10^-45 and less): the place of the first nonzero digit tells.
bool beyondlargest(const char* digits, int x) {
    int place = x;
    while (*digits == '0')
        ++digits;
    if (*digits == '.')
        for (++digits; *digits == '0'; ++digits)
            --place;
    else
        for (; *digits >= '0' && *digits <= '9'; ++digits)
            ++place;
    return place > 0;
}

// The plain texts almost everyone types: a mantissa of an optional sign and
// digits with at most one point, and an exponent of an optional sign and one
// to five digits (or none). Their single is what from_chars rounds once from
// the joined text "digits.digitse±x", so they skip the exact reader. One
// pass over the fields checks them, writes that text and keeps the typed
// number in `typed`, as the exact reader would. An infinity stands for a
// failure (a value beyond the largest single, or 10^x beyond the double
// range), so that the commonest failure costs no exception. Gives nothing
// for any other texts: the general road takes those, and reads `typed` afresh.
std::optional<float> plainscaled(const Text& mantissa, const Text& exponent, TypedNumber& typed) {
    constexpr std::size_t kLongestMantissa = 40, kLongestExponent = 6; // a sign, five digits
    constexpr float kFailed = std::numeric_limits<float>::infinity();
    if (mantissa.size() > kLongestMantissa || exponent.size() > kLongestExponent)
        return std::nullopt;
    std::array<char, kLongestMantissa + 1 + kLongestExponent> joined;
    char* out = joined.data();
    DecimalNumber& exact = typed.exact;

    // 1. The mantissa's characters, narrowed, without its sign; its digits
    // without leading zeros, as the exact reader keeps them.
    bool negative = !mantissa.empty() && mantissa[0] == u'-';
    std::size_t i = negative || (!mantissa.empty() && mantissa[0] == u'+');
    bool point = false, digit = false;
    for (; i < mantissa.size(); ++i) {
        char16_t c = mantissa[i];
        if (c == u'.' && !point) {
            point = true;
        } else if (isdecimaldigit(c)) {
            digit = true;
            if (c != u'0' || !exact.digits.empty())
                exact.digits.push_back(static_cast<char>(c));
            exact.exponent -= point;
        } else {
            return std::nullopt;
        }
        *out++ = static_cast<char>(c);
    }
    if (!digit)
        return std::nullopt;
    exact.negative = negative;

    // 2. The exponent's characters behind an 'e', and their value x.
    int x = 0;
    if (!exponent.empty()) {
        *out++ = 'e';
        bool negativeexponent = exponent[0] == u'-';
        std::size_t k = negativeexponent || exponent[0] == u'+';
        if (k == exponent.size())
            return std::nullopt;
        if (negativeexponent)
            *out++ = '-';
        for (; k < exponent.size(); ++k) {
            char16_t c = exponent[k];
            if (!isdecimaldigit(c))
                return std::nullopt;
            x = x * 10 + (c - u'0');
            *out++ = static_cast<char>(c);
        }
        if (negativeexponent)
            x = -x;
    }
    exact.exponent += x;
    typed.power = x;
    if (x > kLargestPowerOfTen && !exact.digits.empty()) // zero times any power is zero
        return kFailed;

    // 3. One rounding.
    float value = 0;
    if (std::from_chars(joined.data(), out, value).ec == std::errc::result_out_of_range) {
        if (beyondlargest(joined.data(), x))
            return kFailed;
        value = 0;
    }
    return negative ? -value : value;
}

// The power of ten the exponent field holds: numval's value, but an infinity
// of its sign beyond the double range, where the power alone decides: 10^x
// overflows for any nonzero mantissa, or underflows to zero.
double powerof(const Text& exponent) {
    DecimalNumber x = scandecimal(exponent);
    try {
        return todouble(x);
    } catch (const Failure&) {
        return x.negative ? -std::numeric_limits<double>::infinity()
                          : std::numeric_limits<double>::infinity();
    }
}

// s = mantissa × 10^x as a single, failing where 10^x lies beyond the double
// range and the mantissa is not zero, with the typed number kept in `typed`.
// For a whole x it is rounded once, from the typed digits; going through a
// double first would round twice.
float scaledvalue(const Text& mantissa, double x, TypedNumber& typed) {
    Notation notation;
    DecimalNumber read = scandecimal(mantissa, &notation);
    const bool zero = read.digits.empty(); // zero times any power is zero
    // A power past the double range reads as no number: no value to tell of.
    if (x == std::numeric_limits<double>::infinity() && !zero)
        throw Failure("power beyond range");
    typed.exact = std::move(read);
    typed.notation = notation;
    typed.power = x;
    if (x == std::trunc(x)) { // -Infinity too
        if (x > kLargestPowerOfTen && !zero) {
            scaleexponent(typed.exact, static_cast<std::int64_t>(std::min(x, 1e18)));
            throw Failure("power beyond range");
        }
        if (maybebeyonddouble(typed.exact))
            todouble(typed.exact); // a mantissa beyond the double range fails either way
        // Beyond ±10^18 every mantissa gives zero or fails, so x fits the integer.
        scaleexponent(typed.exact, static_cast<std::int64_t>(std::clamp(x, -1e18, 1e18)));
        return tofloat(typed.exact);
    }
    typed.fractionalpower = true;
    double m = todouble(typed.exact);
    typed.scaled = zero ? m : m * power(10, x);
    return tosingle(typed.scaled);
}

// getbinary's eight digits written at `out`.
void writebinary(char16_t* out, short number) {
    ++number; // so that "greater than 2^i" tests "at least 2^i" of the byte
    for (int i = 7; i >= 0; --i) {
        auto weight = static_cast<short>(1 << i);
        bool one = number > weight;
        // arithmetic, not a branch: the bits of a pattern are unpredictable
        number = static_cast<short>(number - one * weight);
        *out++ = static_cast<char16_t>(u'0' + one);
    }
}

} // namespace

Text getbinary(short number) {
    Text result(8, u'0');
    writebinary(result.data(), number);
    return result;
}

namespace {

// A value that fails is kept in the outcome with its sign, so that the
// working can say why it overflows.
void signfailed(TypedNumber& typed, const Text& sign) {
    if (visibletext(sign) == u"-") {
        typed.negativesign = true;
        typed.exact.negative = !typed.exact.negative;
        typed.scaled = -typed.scaled;
    }
}

} // namespace

EncodeOutcome encodesingle(const DecimalFields& fields) noexcept {
    EncodeOutcome outcome; // filled in place: the typed number is large
    try {
        TypedNumber& typed = outcome.typed;
        std::optional<float> plain = plainscaled(fields.mantissa, fields.exponent, typed);
        if (plain && std::isinf(*plain)) {
            outcome.message = msgUnknown;
            signfailed(typed, fields.sign);
            return outcome;
        }
        if (!plain)
            typed = TypedNumber();
        float s = plain ? *plain : scaledvalue(fields.mantissa, powerof(fields.exponent), typed);

        // The sign is looked at only now, so an overflow outranks a bad sign;
        // as it shows, without invisible characters.
        std::u16string_view sign = fields.sign;
        Text shown;
        if (hasinvisible(sign))
            sign = shown = visibletext(sign);
        float v;
        if (sign == u"+") {
            v = s;
        } else if (sign == u"-") {
            v = -s;
            typed.negativesign = true;
            typed.exact.negative = !typed.exact.negative;
            typed.scaled = -typed.scaled;
        } else {
            outcome.message = msgSignInput;
            return outcome;
        }

        outcome.single = Single::of(v);
        outcome.digits = outcome.single.digits();
        return outcome;
    } catch (...) {
        outcome.message = msgUnknown;
        try {
            signfailed(outcome.typed, fields.sign);
        } catch (...) {
        }
        return outcome;
    }
}

} // namespace tessarin
