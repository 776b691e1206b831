#include "conversion.h"
#include "decimalnumber.h"
#include "primitives.h"
#include "singleformat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

namespace tessarin {
namespace {

constexpr int kLargestPowerOfTen = 308; // the last one a double holds

// An exponent text of an optional sign and one to five digits, or nothing.
std::optional<int> plainexponent(const Text& exponent) {
    if (exponent.empty())
        return 0;
    bool negative = exponent[0] == u'-';
    std::size_t i = negative || exponent[0] == u'+';
    if (i == exponent.size() || exponent.size() - i > 5)
        return std::nullopt;
    int x = 0;
    for (; i < exponent.size(); ++i) {
        if (!isdecimaldigit(exponent[i]))
            return std::nullopt;
        x = x * 10 + (exponent[i] - u'0');
    }
    return negative ? -x : x;
}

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
// digits with at most one point, and a plainexponent. Their single is what
// from_chars rounds once from the joined text "digits.digitse±x", so they
// skip the exact reader. An infinity stands for a failure (a value beyond
// the largest single, or 10^x beyond the double range), so that the
// commonest failure costs no exception. Gives nothing for any other texts:
// the general road takes those.
std::optional<float> plainscaled(const Text& mantissa, const Text& exponent) {
    constexpr std::size_t kLongestMantissa = 40;
    constexpr float kFailed = std::numeric_limits<float>::infinity();
    std::optional<int> x = plainexponent(exponent);
    if (!x || mantissa.size() > kLongestMantissa)
        return std::nullopt;
    if (*x > kLargestPowerOfTen)
        return kFailed;

    // 1. The mantissa's characters, narrowed, without its sign.
    std::array<char, kLongestMantissa + 8> joined;
    char* out = joined.data();
    bool negative = !mantissa.empty() && mantissa[0] == u'-';
    std::size_t i = negative || (!mantissa.empty() && mantissa[0] == u'+');
    bool point = false, digit = false;
    for (; i < mantissa.size(); ++i) {
        char16_t c = mantissa[i];
        if (c == u'.' && !point)
            point = true;
        else if (isdecimaldigit(c))
            digit = true;
        else
            return std::nullopt;
        *out++ = static_cast<char>(c);
    }
    if (!digit)
        return std::nullopt;

    // 2. The power of ten, and one rounding.
    *out++ = 'e';
    out = std::to_chars(out, joined.data() + joined.size(), *x).ptr;
    float value = 0;
    if (std::from_chars(joined.data(), out, value).ec == std::errc::result_out_of_range) {
        if (beyondlargest(joined.data(), *x))
            return kFailed;
        value = 0;
    }
    return negative ? -value : value;
}

// s = mantissa × 10^x as a single, failing where 10^x lies beyond the double
// range. For a whole x it is rounded once, from the typed digits; going
// through a double first would round twice.
float scaledvalue(const Text& mantissa, double x) {
    if (x == std::trunc(x)) {
        if (x > kLargestPowerOfTen)
            throw Failure("power beyond range");
        DecimalNumber m = scandecimal(mantissa);
        if (maybebeyonddouble(m))
            todouble(m); // a mantissa beyond the double range fails either way
        // Far below -10^18 every mantissa gives zero, so x fits the integer.
        scaleexponent(m, static_cast<std::int64_t>(std::max(x, -1e18)));
        return tofloat(m);
    }
    double p = power(10, x);
    return tosingle(numval(mantissa) * p);
}

constexpr std::size_t kByteBits = single::kBits / single::kBytes;

// The bytes of the single, least significant at index 0.
std::array<std::uint8_t, single::kBytes> bytesof(float v) {
    auto bits = std::bit_cast<std::uint32_t>(v);
    std::array<std::uint8_t, single::kBytes> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(bits >> (kByteBits * i));
    return bytes;
}

// getbinary's eight digits written at `out`, so the encoder fills its bit text in place.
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

EncodeOutcome encodesingle(const DecimalFields& fields) noexcept {
    try {
        std::optional<float> plain = plainscaled(fields.mantissa, fields.exponent);
        if (plain && std::isinf(*plain))
            return {msgUnknown};
        float s = plain ? *plain : scaledvalue(fields.mantissa, numval(fields.exponent));

        // The sign is looked at only now, so an overflow outranks a bad sign;
        // as it shows, without invisible characters.
        std::u16string_view sign = fields.sign;
        Text shown;
        if (hasinvisible(sign))
            sign = shown = visibletext(sign);
        float v;
        if (sign == u"+")
            v = s;
        else if (sign == u"-")
            v = -s;
        else
            return {msgSignInput};

        auto bytes = bytesof(v);
        EncodeOutcome outcome;
        char16_t* out = outcome.digits.data();
        for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, out += kByteBits)
            writebinary(out, *byte); // eight digits each, so no padding is needed
        return outcome;
    } catch (...) {
        return {msgUnknown};
    }
}

} // namespace tessarin
