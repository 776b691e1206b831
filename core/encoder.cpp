#include "conversion.h"
#include "decimalnumber.h"
#include "primitives.h"
#include "singleformat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace tessarin {
namespace {

// s = mantissa × 10^x as a single, failing where 10^x lies beyond the double
// range. For a whole x it is rounded once, from the typed digits; going
// through a double first would round twice.
float scaledvalue(const Text& mantissa, double x) {
    if (x == std::trunc(x)) {
        if (x > 308) // 10^308 is the last power of ten a double holds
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
        if (one)
            number = static_cast<short>(number - weight);
        *out++ = one ? u'1' : u'0';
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
        double x = numval(fields.exponent);
        float s = scaledvalue(fields.mantissa, x);

        // The sign is looked at only now, so an overflow outranks a bad sign.
        float v;
        if (fields.sign == u"+")
            v = s;
        else if (fields.sign == u"-")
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
