#include "conversion.h"
#include "decimalnumber.h"
#include "primitives.h"
#include "singleformat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace tessarin {
namespace {

// Φ: the digits of F weighted 2^-1, 2^-2, ... by their numeric value; nothing
// when F as a whole reads as zero.
double fractionvalue(const Text& f) {
    if (readsaszero(f))
        return 0;
    double sum = 0, weight = 1;
    for (char16_t c : f) {
        weight *= 0.5; // exact, down to zero past the smallest subnormal
        sum += charval(c) * weight;
    }
    return sum;
}

// I: the digits of P weighted 1, 2, 4, ... from the right.
double integervalue(const Text& p) {
    double sum = 0, weight = 0.5;
    for (auto c = p.rbegin(); c != p.rend(); ++c) {
        weight *= 2;
        if (std::isinf(weight))
            throw Failure("power beyond range");
        sum += charval(*c) * weight;
    }
    return sum;
}

// The output text: the sign text (or none), then the number's text.
DecodeOutcome written(std::u16string_view sign, std::u16string_view number,
                      std::optional<Message> message = std::nullopt) {
    DecodeOutcome outcome{message};
    if (sign.size() + number.size() > outcome.units.size())
        throw Failure("output beyond its capacity");
    auto end = std::copy(number.begin(), number.end(),
                         std::copy(sign.begin(), sign.end(), outcome.units.begin()));
    outcome.length = static_cast<std::size_t>(end - outcome.units.begin());
    return outcome;
}

DecodeOutcome output(std::u16string_view sign, double magnitude) {
    if (!std::isfinite(magnitude))
        throw Failure("value beyond range");
    auto [value, message] = formatten(magnitude);
    return written(sign, numtext(value), message);
}

// The value of a fraction text of exactly 23 binary digits; nothing for any other text.
std::optional<std::uint32_t> binaryfraction(const Text& f) {
    if (f.size() != single::kFractionBits)
        return std::nullopt;
    std::uint32_t fraction = 0;
    bool binary = true;
    for (char16_t c : f) {
        binary &= c == u'0' || c == u'1';
        fraction = fraction << 1 | (c & 1u);
    }
    return binary ? std::optional(fraction) : std::nullopt;
}

// The sign, then the magnitude kept to seven significant digits: what
// numtext(formatten(magnitude)) gives for a magnitude above zero, laid out
// once from its seven rounded digits.
DecodeOutcome sevendigits(std::u16string_view sign, double magnitude) {
    DecodeOutcome outcome;
    char16_t* out = std::copy(sign.begin(), sign.end(), outcome.units.begin());
    out = writerounded(out, magnitude, 7);
    outcome.length = static_cast<std::size_t>(out - outcome.units.data());
    return outcome;
}

// The magnitude of a normal field: 1.f × 2^e from the digit texts P and F.
double normalmagnitude(const Text& f, int e) {
    constexpr int kFraction = single::kFractionBits;
    Text p, fraction;
    if (e > kFraction) {
        p = u"1" + f + repeated(u'0', nearest32(e - kFraction));
        fraction = u"0";
    } else if (e >= 0) {
        p = u"1" + lefttext(f, e);
        fraction = midtext(f, e + 1, kFraction - e);
    } else {
        p = u"0";
        fraction = repeated(u'0', nearest32(-e - 1)) + u"1" + f;
    }
    return integervalue(p) + fractionvalue(fraction);
}

} // namespace

Formatted formatten(double o) {
    if (o == 0)
        return {0, msgZeroDivisor};
    // to_chars rounds the exact binary value, ties to even.
    std::array<char, 32> buffer{};
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), o,
                             std::chars_format::scientific, 6)
                   .ptr;
    double rounded = o;
    std::from_chars(buffer.data(), end, rounded);
    return {rounded, std::nullopt};
}

namespace {

// decodesingle of fields without invisible characters.
DecodeOutcome decodeshown(const BinaryFields& fields) noexcept {
    try {
        std::u16string_view sign;
        if (fields.signbit == u"1")
            sign = u"-";
        else if (fields.signbit == u"0")
            sign = u"+";
        else
            return {msgSignBit};

        if (fields.exponentbits.size() != single::kExponentBits)
            return {msgExponentLength};

        // The typed bits, left to right, weigh 2^7 down to 2^0. A character
        // without a numeric value counts as a 0 bit; the digits 2 to 9 are refused.
        int E = 0;
        for (int k = single::kExponentBits; k >= 1; --k) {
            int bit = charval(fields.exponentbits[std::size_t(single::kExponentBits - k)]);
            if (bit > 1 || bit < 0)
                return {msgExponentDigit};
            E += bit << (k - 1);
        }

        const Text& f = fields.fractionbits;
        if (single::isdenormalfield(E)) {
            // Zero and subnormals carry no leading 1.
            double magnitude = fractionvalue(f) * powerof2(single::kSubnormalExponent);
            if (magnitude == 0)
                return written(sign, u"0");
            return output(sign, magnitude);
        }
        if (single::isspecialfield(E)) {
            if (fractionvalue(f) == 0)
                return written(sign, u"Infinity");
            return written(u"", u"NaN");
        }
        const int e = E - single::kExponentBias;
        if (auto fraction = binaryfraction(f)) {
            // Every partial sum of the digit texts is exact here, so I + Φ is
            // the single's own magnitude, (2^23 + fraction) × 2^(e - 23).
            constexpr int kFraction = single::kFractionBits;
            return sevendigits(sign, (powerof2(kFraction) + *fraction) * powerof2(e - kFraction));
        }
        return output(sign, normalmagnitude(f, e));
    } catch (...) {
        return {msgUnknown};
    }
}

} // namespace

DecodeOutcome decodesingle(const BinaryFields& fields) noexcept {
    // The fields as they show: an invisible character is no bit.
    if (!hasinvisible(fields.signbit) && !hasinvisible(fields.exponentbits) &&
        !hasinvisible(fields.fractionbits))
        return decodeshown(fields);
    try {
        return decodeshown({visibletext(fields.signbit), visibletext(fields.exponentbits),
                            visibletext(fields.fractionbits)});
    } catch (...) {
        return {msgUnknown};
    }
}

} // namespace tessarin
