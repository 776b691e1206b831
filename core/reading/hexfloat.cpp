#include "reading/hexfloat.h"

#include "numbers/bignumber.h"
#include "numbers/exactdecimal.h"
#include "text/characters.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace tessarin {
namespace {

constexpr std::int64_t kBeyondDouble = 1100;
constexpr std::int64_t kBelowAnything = -5000;
// 65536 bits, far more than any rounding here looks at; keeps reading linear.
constexpr std::int64_t kKeptHexDigits = 16384;

int hexvalue(char16_t c) {
    return hexdigitvalue(halfwidth(c));
}

bool isdecimal(char16_t c) {
    c = halfwidth(c);
    return c >= u'0' && c <= u'9';
}

// The hex digits as one whole number, seven digits per multiplication.
class HexDigits {
public:
    void push(int digit) {
        pending = pending << 4 | static_cast<std::uint32_t>(digit);
        if (++count == 7)
            flush();
    }
    BigNumber take() {
        flush();
        return std::move(whole);
    }

private:
    void flush() {
        whole.multiply(1u << (4 * count)).add(pending);
        pending = 0;
        count = 0;
    }
    BigNumber whole;
    std::uint32_t pending = 0;
    int count = 0;
};

// The exact decimal digits, kept as the decimal reader keeps them.
void setdigits(DecimalNumber& number, const ExactDecimal& exact) {
    std::size_t kept = std::min(exact.digits.size(), kKeptDigits);
    for (std::size_t i = 0; i < kept; ++i)
        number.digits.push_back(exact.digits[i]);
    number.exponent = exact.exponent + static_cast<std::int64_t>(exact.digits.size() - kept);
    if (kept < exact.digits.size()) { // dropped digits, the last of them nonzero: a stand-in
        number.digits.push_back('1');
        number.exponent -= 1;
    }
}

} // namespace

std::optional<std::size_t> scanhexfloat(const Text& text, std::size_t start,
                                        DecimalNumber& number) {
    std::size_t i = start, n = text.size();
    HexDigits digits;
    bool sawdigit = false, fraction = false, dropped = false;
    std::int64_t kept = 0, shift = 0; // value = digits × 16^shift
    auto take = [&](int digit) {
        sawdigit = true;
        if (kept < kKeptHexDigits) {
            kept += kept > 0 || digit != 0;
            digits.push(digit);
            shift -= fraction;
        } else {
            dropped |= digit != 0;
            shift += !fraction;
        }
    };
    for (; i < n && hexvalue(text[i]) >= 0; ++i)
        take(hexvalue(text[i]));
    if (i < n && halfwidth(text[i]) == u'.')
        for (fraction = true, ++i; i < n && hexvalue(text[i]) >= 0; ++i)
            take(hexvalue(text[i]));
    if (!sawdigit)
        return std::nullopt;
    if (dropped) { // a nonzero digit below the kept ones stands in for them
        digits.push(1);
        shift -= 1;
    }

    std::int64_t power = 0;
    if (i < n && (halfwidth(text[i]) == u'p' || halfwidth(text[i]) == u'P')) {
        std::size_t j = i + 1;
        bool negative = j < n && halfwidth(text[j]) == u'-';
        if (j < n && (halfwidth(text[j]) == u'+' || halfwidth(text[j]) == u'-'))
            ++j;
        for (; j < n && isdecimal(text[j]); ++j)
            power = std::min(power * 10 + (halfwidth(text[j]) - u'0'), kExponentLimit);
        if (negative)
            power = -power;
        i = j;
    }

    BigNumber whole = digits.take();
    number.digits = DigitBuffer();
    number.exponent = 0;
    if (whole.iszero())
        return i;
    // value = whole × 2^q, at least 2^(top - 1) and below 2^top
    std::int64_t q = std::clamp(power + 4 * shift, -8 * kExponentLimit, 8 * kExponentLimit);
    std::int64_t top = static_cast<std::int64_t>(whole.bitlength()) + q;
    if (top >= kBeyondDouble) {
        number.digits.push_back('1');
        number.exponent = 400;
    } else if (top >= kBelowAnything) {
        setdigits(number, exactdecimal(std::move(whole), q));
    }
    return i;
}

} // namespace tessarin
