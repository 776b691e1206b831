#include "decimalnumber.h"

#include "hexfloat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <system_error>

namespace tessarin {
namespace {

// Far beyond any exponent where a kept digit could still matter.
constexpr std::int64_t kExponentLimit = 1'000'000'000;

std::int64_t clampexponent(std::int64_t e) {
    return std::clamp(e, -kExponentLimit, kExponentLimit);
}

// 10^22 is the largest power of ten a double holds exactly, 10^10 a single.
template <typename Float> constexpr int kExactTens = sizeof(Float) == 4 ? 10 : 22;
template <typename Float> constexpr int kExactDigits = sizeof(Float) == 4 ? 7 : 15;

// When the digits and the power of ten are both exact in Float, one
// multiplication or division rounds correctly (Clinger's fast path).
template <typename Float> bool fastround(const DecimalNumber& number, Float& value) {
    if (number.digits.size() > std::size_t(kExactDigits<Float>) ||
        number.exponent < -kExactTens<Float> || number.exponent > kExactTens<Float>)
        return false;
    std::uint64_t whole = 0;
    for (char d : number.digits)
        whole = whole * 10 + static_cast<std::uint64_t>(d - '0');
    auto w = static_cast<Float>(whole);
    auto ten = static_cast<Float>(kPowersOfTen[std::abs(number.exponent)]);
    value = number.exponent < 0 ? w / ten : w * ten;
    return true;
}

template <typename Float> Float round(const DecimalNumber& number) {
    if (number.digits.empty())
        return number.negative ? -Float(0) : Float(0);
    if (Float fast; fastround(number, fast))
        return number.negative ? -fast : fast;
    // digits, 'e', exponent: on the stack, and left unset, since only the
    // written part is read
    std::array<char, kKeptDigits + 1 + 24> text;
    char* end = std::copy(number.digits.begin(), number.digits.end(), text.data());
    *end++ = 'e';
    end = std::to_chars(end, text.data() + text.size(), clampexponent(number.exponent)).ptr;
    Float value{};
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc::result_out_of_range) {
        // The library says only "out of range"; the digits tell which way.
        auto magnitude = number.exponent + static_cast<std::int64_t>(number.digits.size());
        if (magnitude > 0)
            throw Failure("number beyond range");
        value = 0;
    } else if (error != std::errc() || stop != end) {
        throw Failure("unreadable decimal");
    }
    return number.negative ? -value : value;
}

} // namespace

namespace {

// Reads the number at the start of the text into `number` (fresh); gives the
// index of the first character it did not take.
std::size_t scan(const Text& text, DecimalNumber& number) {
    auto at = [&text](std::size_t k) { return halfwidth(text[k]); };
    std::size_t i = 0, n = text.size();
    while (i < n && isblank(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (at(i) == u'+' || at(i) == u'-'))
        negative = at(i++) == u'-';
    if (i + 1 < n && at(i) == u'0' && (at(i + 1) == u'x' || at(i + 1) == u'X')) {
        if (auto end = scanhexfloat(text, i + 2, number)) {
            number.negative = negative;
            return *end;
        }
    }

    bool sawdigit = false, dropped = false;
    auto take = [&](char16_t c, bool fraction) {
        sawdigit = true;
        if (number.digits.empty() && c == u'0') {
            number.exponent -= fraction;
        } else if (number.digits.size() < kKeptDigits) {
            number.digits.push_back(static_cast<char>(c));
            number.exponent -= fraction;
        } else {
            dropped |= c != u'0';
            number.exponent += !fraction;
        }
    };
    // ASCII digits in a tight loop; a full-width one, folded, resumes it.
    auto digits = [&](bool fraction) {
        for (;;) {
            for (; i < n && isdecimaldigit(text[i]); ++i)
                take(text[i], fraction);
            if (i == n || !isdecimaldigit(at(i)))
                return;
            take(at(i++), fraction);
        }
    };
    digits(false);
    if (i < n && at(i) == u'.') {
        ++i;
        digits(true);
    }
    if (!sawdigit) // no number at all: zero, whatever sign came first
        negative = false;
    number.negative = negative;

    std::size_t end = i;
    if (sawdigit && i < n && (at(i) == u'e' || at(i) == u'E')) {
        std::size_t j = i + 1;
        bool negativeexponent = false;
        if (j < n && (at(j) == u'+' || at(j) == u'-'))
            negativeexponent = at(j++) == u'-';
        if (j < n && isdecimaldigit(at(j))) {
            std::int64_t e = 0;
            for (; j < n && isdecimaldigit(at(j)); ++j)
                e = std::min(e * 10 + (at(j) - u'0'), kExponentLimit);
            number.exponent = clampexponent(number.exponent + (negativeexponent ? -e : e));
            end = j;
        }
    }
    if (dropped) {
        number.digits.push_back('1');
        number.exponent -= 1;
    }
    return end;
}

} // namespace

DecimalNumber scandecimal(const Text& text) {
    DecimalNumber number;
    std::size_t end = scan(text, number);
    // What was read holds no invisible character, and reading looks at most
    // two characters past it: only an invisible one there can have stopped it.
    if (hasinvisible(std::u16string_view(text).substr(end, 3))) {
        number = DecimalNumber();
        scan(visibletext(text), number);
    }
    return number;
}

void scaleexponent(DecimalNumber& number, std::int64_t power) {
    number.exponent = clampexponent(number.exponent + clampexponent(power));
}

double todouble(const DecimalNumber& number) {
    return round<double>(number);
}

float tofloat(const DecimalNumber& number) {
    return round<float>(number);
}

bool readsaszero(const Text& text) {
    // Plain digits, too few to overflow: zero exactly when every digit is.
    if (text.size() < 300 && std::all_of(text.begin(), text.end(), isdecimaldigit))
        return std::all_of(text.begin(), text.end(), [](char16_t c) { return c == u'0'; });
    DecimalNumber number = scandecimal(text);
    if (number.digits.empty())
        return true;
    // Well inside the double range a nonzero number can neither vanish nor overflow.
    auto magnitude = number.exponent + static_cast<std::int64_t>(number.digits.size());
    if (magnitude > -300 && magnitude < 300)
        return false;
    return todouble(number) == 0;
}

} // namespace tessarin
