#include "conversion.h"
#include "decimalnumber.h"
#include "primitives.h"
#include "singleformat.h"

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
        scaleexponent(m, x);
        return tofloat(m);
    }
    double p = power(10, x);
    return tosingle(numval(mantissa) * p);
}

// The four bytes of the single, least significant at index 0.
std::array<std::uint8_t, 4> bytesof(float v) {
    auto bits = std::bit_cast<std::uint32_t>(v);
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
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
        for (int i = 3; i >= 0; --i) // eight digits each, so no padding is needed
            writebinary(outcome.digits.data() + 8 * (3 - i), bytes[i]);
        return outcome;
    } catch (...) {
        return {msgUnknown};
    }
}

} // namespace tessarin
