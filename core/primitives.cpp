#include "primitives.h"

#include "decimalnumber.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

namespace tessarin {
namespace {

// Every double below this magnitude rounds to a finite single; at or above it
// rounds to infinity (the halfway point past the largest single, 2^128 - 2^103).
constexpr double kSingleOverflow = 0x1.ffffffp127;

} // namespace

double numval(const Text& text) {
    return todouble(scandecimal(text));
}

namespace {

// numtext's layout of the significant digits d1.d2d3... × 10^exponent:
// trailing zeros dropped, plain for exponents -4 to 14, else d.dddE±XX.
char16_t* laydecimal(char16_t* o, const char* d, std::size_t count, int exponent) {
    while (count > 1 && d[count - 1] == '0')
        --count;
    auto put = [&o](const char* from, const char* to) { o = std::copy(from, to, o); };
    if (exponent >= -4 && exponent <= 14) {
        if (exponent < 0) {
            *o++ = u'0';
            *o++ = u'.';
            o = std::fill_n(o, -exponent - 1, u'0');
            put(d, d + count);
        } else {
            auto whole = static_cast<std::size_t>(exponent) + 1;
            put(d, d + std::min(whole, count));
            if (count < whole)
                o = std::fill_n(o, whole - count, u'0');
            if (count > whole) {
                *o++ = u'.';
                put(d + whole, d + count);
            }
        }
        return o;
    }
    *o++ = static_cast<char16_t>(d[0]);
    if (count > 1) {
        *o++ = u'.';
        put(d + 1, d + count);
    }
    *o++ = u'E';
    *o++ = exponent < 0 ? u'-' : u'+';
    int magnitude = std::abs(exponent);
    if (magnitude >= 100)
        *o++ = static_cast<char16_t>(u'0' + magnitude / 100);
    *o++ = static_cast<char16_t>(u'0' + magnitude / 10 % 10);
    *o++ = static_cast<char16_t>(u'0' + magnitude % 10);
    return o;
}

// The digits and exponent of a to_chars scientific text "d.ddde±x" or "de±x".
char16_t* layscientific(char16_t* out, const char* first, const char* last) {
    const char* mark = std::find(first, last, 'e');
    int exponent = 0;
    std::from_chars(mark + (mark[1] == '+' ? 2 : 1), last, exponent);
    std::array<char, 24> digits; // only the first `count` are read
    digits[0] = *first;
    std::size_t count = 1;
    if (mark - first > 1) // one-digit texts have no point
        count = static_cast<std::size_t>(std::copy(first + 2, mark, digits.begin() + 1) -
                                         digits.begin());
    return laydecimal(out, digits.data(), count, exponent);
}

} // namespace

Text numtext(double value) {
    if (std::isnan(value))
        return u"NaN";
    if (std::isinf(value))
        return value < 0 ? u"-Infinity" : u"Infinity";
    if (value == 0)
        return std::signbit(value) ? u"-0" : u"0";

    // 15 significant digits, correctly rounded: d.dddddddddddddde±x. When the
    // shortest text that reads back as the value has no more digits, it is
    // that rounding already (the value lies within half a unit of its 15th
    // digit), and it is much cheaper to find.
    std::array<char, 32> buffer;
    char* const first = buffer.data();
    char* end =
        std::to_chars(first, first + buffer.size(), std::fabs(value), std::chars_format::scientific)
            .ptr;
    if (std::find(first, end, 'e') - first > 16)
        end = std::to_chars(first, first + buffer.size(), std::fabs(value),
                            std::chars_format::scientific, 14)
                  .ptr;

    // At most a sign, 15 digits, a point, four zeros or "E-308": built in place.
    std::array<char16_t, 32> out;
    char16_t* o = out.data();
    if (value < 0)
        *o++ = u'-';
    o = layscientific(o, first, end);
    return Text(out.data(), o);
}

char16_t* writerounded(char16_t* out, double value, int significant) {
    std::array<char, 32> buffer;
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                              std::chars_format::scientific, significant - 1)
                    .ptr;
    return layscientific(out, buffer.data(), end);
}

double power(double a, double b) {
    bool whole = std::fabs(b) < 4096 && b == static_cast<int>(b);
    if (a == 2 && whole)
        return powerof2(static_cast<int>(b));
    if (a == 10 && whole && b > 308) // 10^308 is the last finite one
        throw Failure("power beyond range");
    if (a == 10 && whole && b >= 0 && b < std::size(kPowersOfTen)) // exact in a double
        return kPowersOfTen[static_cast<std::size_t>(b)];
    double result = std::pow(a, b);
    if (!std::isfinite(result) && std::isfinite(a) && std::isfinite(b))
        throw Failure("power beyond range");
    return result;
}

std::int32_t nearest32(double value) {
    double nearest = std::nearbyint(value);
    // Negated so that NaN, which fails both comparisons, throws too. Rounding comes first:
    // 2147483647.4 passes as 2147483647.
    if (!(nearest >= std::numeric_limits<std::int32_t>::min() &&
          nearest <= std::numeric_limits<std::int32_t>::max()))
        throw Failure("beyond 32-bit integer range");
    return static_cast<std::int32_t>(nearest);
}

float tosingle(double value) {
    if (!(std::fabs(value) < kSingleOverflow))
        throw Failure("beyond single range");
    return static_cast<float>(value);
}

namespace {

// n clamped to 0 .. the text's length.
std::size_t within(const Text& text, std::int64_t n) {
    return static_cast<std::size_t>(
        std::clamp<std::int64_t>(n, 0, static_cast<std::int64_t>(text.size())));
}

} // namespace

Text lefttext(const Text& text, std::int64_t n) {
    return text.substr(0, within(text, n));
}

Text righttext(const Text& text, std::int64_t n) {
    return text.substr(text.size() - within(text, n));
}

Text midtext(const Text& text, std::int64_t position, std::int64_t n) {
    // A position of 0 or less starts at the first character without shortening n: ("abc", 0, 2)
    // gives "ab".
    return text.substr(within(text, position - 1),
                       static_cast<std::size_t>(std::max<std::int64_t>(n, 0)));
}

Text repeated(char16_t c, std::int64_t n) {
    return Text(static_cast<std::size_t>(std::max<std::int64_t>(n, 0)), c);
}

} // namespace tessarin
