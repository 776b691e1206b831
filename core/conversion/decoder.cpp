#include "conversion/conversion.h"
#include "conversion/fieldvalues.h"
#include "numbers/primitives.h"
#include "reading/numberreader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace tessarin {
namespace {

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

// A whole pattern, as Single::fromfields reads it: every value is exact in a double.
DecodeOutcome wholepattern(std::u16string_view sign, Single pattern) {
    DecodeOutcome outcome = [&] {
        switch (pattern.kind()) {
        case SingleKind::zero:
            return written(sign, u"0");
        case SingleKind::infinity:
            return written(sign, u"Infinity");
        case SingleKind::nan:
            return written(u"", u"NaN");
        default:
            return sevendigits(sign, pattern.significand() * powerof2(pattern.power()));
        }
    }();
    outcome.single = pattern;
    return outcome;
}

// The value of an integer text: its characters weighted 1, 2, 4, ... from
// the right by their numeric value.
double integervalue(const Text& integer) {
    double sum = 0, weight = 0.5;
    for (auto c = integer.rbegin(); c != integer.rend(); ++c) {
        weight *= 2;
        if (std::isinf(weight))
            throw Failure("power beyond range");
        sum += charval(*c) * weight;
    }
    return sum;
}

} // namespace

// The value of a fraction text: its characters weighted 2^-1, 2^-2, ... from
// the left by their numeric value (charval: a digit's value, else 0); zero
// when the text as a whole reads as zero.
double fractionvalue(const Text& fraction) {
    if (readsaszero(fraction))
        return 0;
    double sum = 0, weight = 1;
    for (char16_t c : fraction) {
        weight *= 0.5; // exact, down to zero past the smallest subnormal
        sum += charval(c) * weight;
    }
    return sum;
}

// The magnitude of a normal exponent field from a fraction text as typed,
// 1.fraction × 2^e. The leading 1 and the first e fraction characters make
// the integer text, the next ones up to the 23rd the fraction text. For e
// above 23 the integer text is the 1, the whole fraction text and e - 23
// zeros; for a negative e it is 0, and the 1 leads the fraction text behind
// -e - 1 zeros.
double normalmagnitude(const Text& fraction, int e) {
    constexpr int kFraction = binary32::kFractionBits;
    Text integertext, fractiontext;
    if (e > kFraction) {
        integertext = u"1" + fraction + repeated(u'0', nearest32(e - kFraction));
        fractiontext = u"0";
    } else if (e >= 0) {
        integertext = u"1" + lefttext(fraction, e);
        fractiontext = midtext(fraction, e + 1, kFraction - e);
    } else {
        integertext = u"0";
        fractiontext = repeated(u'0', nearest32(-e - 1)) + u"1" + fraction;
    }
    return integervalue(integertext) + fractionvalue(fractiontext);
}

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

        // What the fields almost always hold: 1, 8 and 23 binary digits.
        if (auto pattern =
                Single::fromfields(fields.signbit, fields.exponentbits, fields.fractionbits))
            return wholepattern(sign, *pattern);

        if (fields.exponentbits.size() != binary32::kExponentBits)
            return {msgExponentLength};

        // The typed bits, left to right, weigh 2^7 down to 2^0. A character
        // without a numeric value counts as a 0 bit; the digits 2 to 9 are refused.
        int field = 0;
        for (char16_t c : fields.exponentbits) {
            int bit = charval(c);
            if (bit > 1)
                return {msgExponentDigit};
            field = field << 1 | bit;
        }

        // Any other fraction text is read as typed, its digits weighing their value.
        const Text& fraction = fields.fractionbits;
        if (binary32::isdenormalfield(field)) {
            // Zero and subnormals carry no leading 1.
            double magnitude =
                fractionvalue(fraction) * powerof2(binary32::kSmallestNormalExponent);
            if (magnitude == 0)
                return written(sign, u"0");
            return output(sign, magnitude);
        }
        if (binary32::isspecialfield(field)) {
            if (fractionvalue(fraction) == 0)
                return written(sign, u"Infinity");
            return written(u"", u"NaN");
        }
        return output(sign, normalmagnitude(fraction, field - binary32::kExponentBias));
    } catch (...) {
        return {msgUnknown};
    }
}

} // namespace

DecodeOutcome decodesingle(const BinaryFields& fields) noexcept {
    // What the fields almost always hold, a whole pattern, decodes at once:
    // fromfields reads the digits as they show already.
    if (fields.signbit == u"0" || fields.signbit == u"1") {
        if (auto pattern =
                Single::fromfields(fields.signbit, fields.exponentbits, fields.fractionbits)) {
            try {
                return wholepattern(pattern->negative() ? u"-" : u"+", *pattern);
            } catch (...) {
                return {msgUnknown};
            }
        }
    }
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
