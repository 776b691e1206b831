#include "details/valuetexts.h"

#include "numbers/decimaltext.h"
#include "numbers/exactdecimal.h"
#include "text/hexdigits.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace tessarin {
namespace {

Text widen(std::string_view ascii) {
    return Text(ascii.begin(), ascii.end());
}

} // namespace

Text hexpattern(Single pattern) {
    return hexnumber(pattern.bits(), binary32::kBits / 4);
}

Text exactvalue(Single pattern) {
    if (!pattern.isfinite())
        return {};
    return decimaltext(Dyadic{pattern.negative(), pattern.significand(), pattern.power()},
                       kAllDigits);
}

Text shortesttext(Single pattern) {
    if (!pattern.isfinite())
        return {};
    std::array<char, 32> buffer{};
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), pattern.value()).ptr;
    return widen(std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())));
}

Text hexfloattext(Single pattern) {
    if (!pattern.isfinite())
        return {};
    Text sign = pattern.negative() ? u"-" : u"";
    if (pattern.iszero())
        return sign + u"0x0p+0";
    // The fraction bits and zero bits below them make whole hex digits.
    constexpr int kHexDigits = (binary32::kFractionBits + 3) / 4;
    std::uint32_t fraction = pattern.fraction() << (4 * kHexDigits - binary32::kFractionBits);
    bool subnormal = pattern.kind() == SingleKind::subnormal;
    int power = pattern.power() + binary32::kFractionBits;
    return sign + (subnormal ? u"0x0." : u"0x1.") +
           hexdigits(fraction, kHexDigits, HexLetters::lower) + (power < 0 ? u"p" : u"p+") +
           widen(std::to_string(power));
}

} // namespace tessarin
