#include "valuetexts.h"

#include "bignumber.h"
#include "decimaltext.h"

#include <array>
#include <cctype>
#include <charconv>
#include <string>
#include <string_view>

namespace tessarin {
namespace {

Text widen(std::string_view ascii) {
    return Text(ascii.begin(), ascii.end());
}

// Hex digits of the value without leading zeros, padded on the left to `width`.
std::string hexdigits(std::uint32_t value, std::size_t width) {
    std::array<char, 8> digits{};
    auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
    auto count = static_cast<std::size_t>(end - digits.data());
    return std::string(width > count ? width - count : 0, '0').append(digits.data(), count);
}

} // namespace

Text hexpattern(Single pattern) {
    std::string hex = hexdigits(pattern.bits(), 2 * Single::format::kBytes);
    for (char& c : hex)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return widen(join({"0x", hex}));
}

Text exactvalue(Single pattern) {
    if (!pattern.isfinite())
        return {};
    std::string_view sign = pattern.negative() ? "-" : "";
    if (pattern.iszero())
        return widen(join({sign, "0"}));
    BigNumber whole(pattern.significand());
    int power = pattern.power();
    if (power >= 0) {
        whole.shiftleft(static_cast<std::size_t>(power));
        return widen(join({sign, alldigits(whole.decimaldigits(), 0)}));
    }
    // significand / 2^k = significand × 5^k / 10^k
    whole.multiplypowerof5(static_cast<std::size_t>(-power));
    return widen(join({sign, alldigits(whole.decimaldigits(), power)}));
}

Text shortesttext(Single pattern) {
    if (!pattern.isfinite())
        return {};
    std::array<char, 32> buffer{};
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), pattern.value()).ptr;
    // std::to_chars writes no terminating NUL, so the end it returns bounds the text.
    return widen(std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())));
}

Text hexfloattext(Single pattern) {
    using F = Single::format;
    if (!pattern.isfinite())
        return {};
    std::string_view sign = pattern.negative() ? "-" : "";
    if (pattern.iszero())
        return widen(join({sign, "0x0p+0"}));
    // The fraction bits and zero bits below them make whole hex digits.
    constexpr int kHexDigits = (F::kFractionBits + 3) / 4;
    std::uint32_t fraction = pattern.fraction() << (4 * kHexDigits - F::kFractionBits);
    bool subnormal = pattern.kind() == SingleKind::subnormal;
    int power = pattern.power() + F::kFractionBits;
    return widen(join({sign, subnormal ? "0x0." : "0x1.", hexdigits(fraction, kHexDigits),
                       power < 0 ? "p" : "p+", std::to_string(power)}));
}

} // namespace tessarin
