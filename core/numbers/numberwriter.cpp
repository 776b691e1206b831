// Writing numbers: numtext and writerounded (declared in primitives.h), both
// laid out from std::to_chars' correctly rounded scientific digits.
#include "numbers/primitives.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tessarin {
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

} // namespace tessarin
