#include "conversion/conversion.h"
#include "conversioncases.h"
#include "texts.h"

#include <gtest/gtest.h>

using namespace tessarin;
using tessarin::testing::utf8;

using Case = tessarin::testing::ConversionCase<BinaryFields>;
using tessarin::testing::checkall;

namespace {
const Text z23(23, u'0');
} // namespace

TEST(Decode, NormalValues) {
    const Case cases[] = {
        {u"0", u"10000000", u"10010010000111111011011", "+3.141593"},
        {u"0", u"10000000", u"10010010000111111010000", "+3.14159"},
        {u"0", u"01111111", z23, "+1"},
        {u"1", u"10000010", u"01000000000000000000000", "-10"},
        {u"0", u"10010111", u"00000000000000000000001", "+16777220"},
        {u"0", u"00000001", z23, "+1.175494E-38"},
        {u"0", u"11111110", Text(23, u'1'), "+3.402823E+38"},
        {u"0", u"01111011", u"10011001100110011001101", "+0.1"},
        {u"0", u"01110001", u"10100011011011100010111",
         "+0.0001"}, // 1e-4 rounds up into a new digit,
    };
    checkall(cases);
}

// The fraction text is used as typed: digits weigh their value, other
// characters nothing, and short texts are not made up for.
TEST(Decode, FractionTextAsTyped) {
    const Case cases[] = {
        {u"0", u"01111111", u"", "+1"},
        {u"0", u"01111111", u"1", "+1.5"},
        {u"0", u"01111111", u"2", "+2"},
        {u"0", u"01111111", u"1a", "+1.5"},
        {u"0", u"01111111", u"a1", "+1"}, // reads as 0, so no fraction is added
        {u"0", u"10000010", u"1", "+3"},  // too short for e = 3: P is 11, F empty
        {u"0", u"10010111", u"", "+2"},
        {u"0", u"01111110", u"1", "+0.75"},
        {u"0", u"10011000", u"1", "+12"}, // e = 25: the zeros follow the typed digits
        {u"0", u"01111111", u"20000000000000000000000", "+2"}, // 23 characters, not all bits
        {u"0", u"10010110", z23 + u"9", "+8388608"}, // e = 23: a 24th character is not read
    };
    checkall(cases);
}

// Full-width digits count as bits, as numval reads them; the sign bit stays an
// exact comparison.
TEST(Decode, FullWidthBits) {
    const Case cases[] = {
        {u"0", u"１０００００００", u"１００１００１００００１１１１１１０１００００", "+3.14159"},
        {u"1", u"10000010", u"０１０００", "-10"},
        {u"0", u"０１１１１１１１", u"", "+1"},
        {u"0", u"０１１１１１２１", u"", "msgExponentDigit"},
        {u"１", u"01111111", u"", "msgSignBit"},
    };
    checkall(cases);
}

// Whatever Single::fromfields reads as a whole pattern, the window's banner and
// stepping included, the decoder reads as that pattern, without a Message.
TEST(Decode, AWholePatternIsOneTheDecoderReadsWhole) {
    const BinaryFields cases[] = {
        {u"0", u"１０００００００", u"１００１００１００００１１１１１１０１００００"},
        {u"1", u"10000000", u"10010010000111111010000"},
        {u"\u200E1", u"1000\u200B0000", u"10010010000111111010000"},
        {u"０", u"１０００００００", u"１００１００１００００１１１１１１０１００００"},
        {u"１", u"10000000", u"10010010000111111010000"},
    };
    for (const BinaryFields& fields : cases) {
        SCOPED_TRACE(
            utf8(fields.signbit + u"|" + fields.exponentbits + u"|" + fields.fractionbits));
        auto pattern = Single::fromfields(fields.signbit, fields.exponentbits, fields.fractionbits);
        DecodeOutcome decoded = decodesingle(fields);
        if (!pattern) {
            EXPECT_EQ(decoded.message, msgSignBit);
            continue;
        }
        EXPECT_EQ(decoded.message, std::nullopt);
        auto digits = pattern->digits();
        EXPECT_EQ(decoded.output(),
                  decodesingle({Text(digits.signbit()), Text(digits.exponentbits()),
                                Text(digits.fractionbits())})
                      .output());
    }
}

TEST(Decode, InputChecksInOrder) {
    const Case cases[] = {
        {u"2", u"01111111", u"", "msgSignBit"},
        {u"", u"01111111", u"", "msgSignBit"},
        {u"+", u"01111111", u"", "msgSignBit"},
        {u"01", u"01111111", u"", "msgSignBit"},
        {u"2", u"0111111", u"", "msgSignBit"}, // the sign is checked first
        {u"0", u"0111111", u"", "msgExponentLength"},
        {u"0", u"011111111", u"", "msgExponentLength"},
        {u"0", u"", u"", "msgExponentLength"},
        {u"0", u"01111121", u"", "msgExponentDigit"},
        {u"0", u"9111111a", u"", "msgExponentDigit"},
        {u"0", u"0111111a", z23, "+0.5"}, // a letter counts as a 0 bit
        {u"0", u"0111111 ", z23, "+0.5"},
    };
    checkall(cases);
}

TEST(Decode, ZeroSubnormalsInfinityAndNaN) {
    const Case cases[] = {
        {u"0", u"00000000", z23, "+0"},
        {u"1", u"00000000", z23, "-0"},
        {u"0", u"00000000", u"", "+0"},
        {u"0", u"00000000", u"00000000000000000000001", "+1.401298E-45"},
        {u"1", u"00000000", u"11111111111111111111111", "-1.175494E-38"},
        {u"0", u"00000000", u"1", "+5.877472E-39"},
        {u"0", u"00000000", u"1e-350", "+0"}, // far below any single: reads as zero
        {u"0", u"11111111", z23, "+Infinity"},
        {u"1", u"11111111", z23, "-Infinity"},
        {u"0", u"11111111", u"00000000000000000000001", "NaN"},
        {u"1", u"11111111", u"1", "NaN"},
    };
    checkall(cases);
}

TEST(Decode, FailuresBecomeMsgUnknown) {
    const Case cases[] = {
        {u"0", u"01111111", u"01e999", "msgUnknown"},        // F reads beyond the double range
        {u"0", u"11111110", Text(2000, u'1'), "msgUnknown"}, // 2^(i-1) beyond the double range
    };
    checkall(cases);
}

TEST(Decode, ZeroReadingOfANonzeroFraction) {
    // F = "1e-999" reads as 0 though it holds a 1: Φ stays 0 and so does I.
    const Case cases[] = {{u"0", u"01111110", u"e-999", "msgZeroDivisor, +0"}};
    checkall(cases);
}

TEST(Formatten, RoundsOnceToSevenDigitsTiesToEven) {
    struct Case {
        double o, expected;
    } cases[] = {
        {3.14159265358979, 3.141593},
        {16777218, 16777220},
        {20625.875, 20625.88}, // exact ties: to even, not by chance
        {41788.125, 41788.12},
        {409.21875, 409.2188},
        {9999999.5, 10000000}, // carries into a new digit
        {1e-45, 1e-45},
        {1000, 1000}, // a power of ten stays itself
        {0.001, 0.001},
    };
    for (auto [o, expected] : cases) {
        auto [value, message] = formatten(o);
        EXPECT_EQ(value, expected) << o;
        EXPECT_FALSE(message);
    }
    auto [value, message] = formatten(0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(message, msgZeroDivisor);
}
