#include "numbers/decimalnumber.h"

#include "formats/singleformat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <system_error>
#include <type_traits>

namespace tessarin {
namespace {

template <typename Float>
using formatof = std::conditional_t<sizeof(Float) == 4, binary32, binary64>;
template <typename Float> constexpr int kExactTens = formatof<Float>::kExactPowerOfTen;
template <typename Float> constexpr int kExactDigits = formatof<Float>::kExactDigits;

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

void scaleexponent(DecimalNumber& number, std::int64_t power) {
    number.exponent = clampexponent(number.exponent + clampexponent(power));
}

double todouble(const DecimalNumber& number) {
    return round<double>(number);
}

float tofloat(const DecimalNumber& number) {
    return round<float>(number);
}

} // namespace tessarin
