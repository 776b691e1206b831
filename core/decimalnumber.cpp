#include "decimalnumber.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace tessarin {
namespace {

// A double's halfway points have at most 767 significant digits, so keeping
// 800 and standing a nonzero digit in for any dropped ones rounds the same way.
constexpr std::size_t kKeptDigits = 800;
// Far beyond any exponent where a kept digit could still matter.
constexpr std::int64_t kExponentLimit = 1'000'000'000;

bool isdigit(char16_t c) { return c >= u'0' && c <= u'9'; }

std::int64_t clampexponent(std::int64_t e) {
    return std::clamp(e, -kExponentLimit, kExponentLimit);
}

template <typename Float> Float round(const DecimalNumber& number) {
    if (number.digits.empty())
        return number.negative ? -Float(0) : Float(0);
    std::string text = number.digits;
    text += 'e';
    text += std::to_string(clampexponent(number.exponent));
    Float value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // The library says only "out of range"; the digits tell which way.
        auto magnitude = number.exponent + static_cast<std::int64_t>(number.digits.size());
        if (magnitude > 0)
            throw Failure("number beyond range");
        value = 0;
    } else if (error != std::errc() || end != text.data() + text.size()) {
        throw Failure("unreadable decimal");
    }
    return number.negative ? -value : value;
}

} // namespace

DecimalNumber scandecimal(const Text& text) {
    DecimalNumber number;
    std::size_t i = 0, n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';

    bool sawdigit = false, dropped = false;
    auto take = [&](char16_t c, bool fraction) {
        sawdigit = true;
        if (number.digits.empty() && c == u'0') {
            number.exponent -= fraction;
        } else if (number.digits.size() < kKeptDigits) {
            number.digits += static_cast<char>(c);
            number.exponent -= fraction;
        } else {
            dropped |= c != u'0';
            number.exponent += !fraction;
        }
    };
    for (; i < n && isdigit(text[i]); ++i)
        take(text[i], false);
    if (i < n && text[i] == u'.')
        for (++i; i < n && isdigit(text[i]); ++i)
            take(text[i], true);
    if (!sawdigit)
        return {};
    number.negative = negative;

    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        std::size_t j = i + 1;
        bool negativeexponent = false;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            negativeexponent = text[j++] == u'-';
        if (j < n && isdigit(text[j])) {
            std::int64_t e = 0;
            for (; j < n && isdigit(text[j]); ++j)
                e = std::min(e * 10 + (text[j] - u'0'), kExponentLimit);
            number.exponent = clampexponent(number.exponent + (negativeexponent ? -e : e));
        }
    }
    if (dropped) {
        number.digits += '1';
        number.exponent -= 1;
    }
    return number;
}

void scaleexponent(DecimalNumber& number, double power) {
    auto whole = static_cast<std::int64_t>(
        std::clamp(power, -double(kExponentLimit), double(kExponentLimit)));
    number.exponent = clampexponent(number.exponent + whole);
}

double todouble(const DecimalNumber& number) { return round<double>(number); }
float tofloat(const DecimalNumber& number) { return round<float>(number); }

} // namespace tessarin
