#include "conversion/conversion.h"
#include "conversioncases.h"
#include "oracle.h"
#include "texts.h"

#include <gtest/gtest.h>

using namespace tessarin;
using tessarin::testing::u16;
using tessarin::testing::utf8;

using Case = tessarin::testing::ConversionCase<DecimalFields>;
using tessarin::testing::checkall;

TEST(Encode, CutsTheThreeFieldsFromTheBitText) {
    auto outcome = encodesingle({u"+", u"3.14159", u"0"});
    auto [signbit, exponentbits, fractionbits] = outcome.fields();
    EXPECT_EQ(signbit, u"0");
    EXPECT_EQ(exponentbits, u"10000000");
    EXPECT_EQ(fractionbits, u"10010010000111111010000");
    EXPECT_EQ(decodesingle(outcome.fields()).output(), u"+3.14159"); // what 十进制 reads back

    auto failed = encodesingle({u"x", u"1", u"0"});
    auto [nosign, noexponent, nofraction] = failed.fields();
    EXPECT_EQ(nosign + noexponent + nofraction, u"");
}

TEST(Encode, SignsZerosAndOrdinaryValues) {
    const Case cases[] = {
        {u"+", u"1", u"0", "00111111100000000000000000000000"},
        {u"+", u"3.14159", u"0", "01000000010010010000111111010000"},
        {u"-", u"10", u"", "11000001001000000000000000000000"},
        {u"+", u"", u"", "00000000000000000000000000000000"},
        {u"-", u"", u"", "10000000000000000000000000000000"},    // negative zero
        {u"+", u"-5", u"0", "11000000101000000000000000000000"}, // the mantissa's minus
        {u"-", u"-5", u"0", "01000000101000000000000000000000"},
        {u"+", u"abc", u"0", "00000000000000000000000000000000"},
        {u"+", u"-", u"", "00000000000000000000000000000000"}, // a lone minus is no number
        {u"+", u"0.1", u"", "00111101110011001100110011001101"},
        {u"+", u"25", u"-1", "01000000001000000000000000000000"},
        {u"+", u"1", u"2.5", "01000011100111100001110100100111"}, // 10^2.5 through a double
        // Reading stops at a second point: 1.2 × 10^2, and 1 × 10^1.
        {u"+", u"1.2.3", u"2", "01000010111100000000000000000000"},
        {u"+", u"1..5", u"1", "01000001001000000000000000000000"},
    };
    checkall(cases);
}

TEST(Encode, RangeEdges) {
    const Case cases[] = {
        {u"+", u"1", u"-45", "00000000000000000000000000000001"}, // smallest subnormal
        // 2^-150, halfway between zero and the smallest subnormal: to even.
        {u"+",
         u"7."
         u"0064923216240853546186479164495806564013097093825788587853414194489554134293030074331909"
         u"4181060791015625",
         u"-46", "00000000000000000000000000000000"},
        {u"+", u"7.0064923216240854", u"-46", "00000000000000000000000000000001"},
        {u"+", u"1.1754942e-38", u"", "00000000011111111111111111111111"}, // largest subnormal
        {u"+", u"1.17549435e-38", u"", "00000000100000000000000000000000"},
        {u"+", u"3.4028235", u"38", "01111111011111111111111111111111"}, // largest single
        {u"+", u"3.4028235677973366", u"38", "01111111011111111111111111111111"},
        {u"-", u"3.4028235677973366", u"38", "11111111011111111111111111111111"},
        {u"+", u"3.4028235677973367", u"38", "msgUnknown"}, // past the halfway point
        {u"+", u"3.5", u"38", "msgUnknown"},
        {u"-", u"3.5", u"38", "msgUnknown"},
        {u"+", u"1", u"39", "msgUnknown"},
        {u"+", u"1", u"38.6", "msgUnknown"}, // a fractional power fails past the largest too
        {u"-", u"1", u"38.6", "msgUnknown"},
        {u"+", u"1", u"38.5", "01111111011011011110011101000001"}, // 10^38.5 is still finite
        {u"+", u"0", u"308", "00000000000000000000000000000000"},  // zero at the last power
        {u"+", u"0.000", u"308", "00000000000000000000000000000000"},
        {u"+", u"1", u"309", "msgUnknown"},   // 10^x beyond the double range
        {u"+", u"1", u"1e999", "msgUnknown"}, // exponent beyond the double range
        {u"-", u"1", u"1e999", "msgUnknown"},
        // Zero times any power of ten is zero, with the signs applied.
        {u"+", u"0", u"309", "00000000000000000000000000000000"},
        {u"+", u"0.000", u"99999", "00000000000000000000000000000000"},
        {u"-", u"0", u"309", "10000000000000000000000000000000"},
        {u"+", u"-0", u"309", "10000000000000000000000000000000"},
        {u"+", u"0", u"1e999", "00000000000000000000000000000000"},
        {u"-", u"0", u"1e999", "10000000000000000000000000000000"},
        {u"+", u"0", u"400.5", "00000000000000000000000000000000"}, // 10^400.5 is no double
        {u"-", u"0", u"400.5", "10000000000000000000000000000000"},
        {u"+", u"0x0p0", u"１０００", "00000000000000000000000000000000"},
        // 10 to a hugely negative power underflows to zero, within the double
        // range or beyond it; a mantissa beyond it fails either way.
        {u"+", u"1", u"-1e300", "00000000000000000000000000000000"},
        {u"+", u"1", u"-1e308", "00000000000000000000000000000000"},
        {u"+", u"1", u"-1e309", "00000000000000000000000000000000"},
        {u"-", u"1", u"-1e999", "10000000000000000000000000000000"},
        {u"+", u"-5", u"-1e309", "10000000000000000000000000000000"},
        {u"+", u"1e308", u"-1e309", "00000000000000000000000000000000"},
        {u"+", u"1e309", u"-300", "msgUnknown"}, // mantissa beyond the double range
        {u"+", u"1e309", u"-1e309", "msgUnknown"},
        {u"+", u"0.00001", u"-41", "00000000000000000000000000000000"}, // below half the smallest
        {u"-", u"1", u"-50", "10000000000000000000000000000000"},
        {u"+", u"0003.5", u"38", "msgUnknown"}, // leading zeros hide no overflow
        {u"+", u"350000000000000000000000000000000000000", u"", "msgUnknown"},
        {u"+", u"1e300", u"-330", "00001101101000100100001001100000"}, // 1e-30, once
    };
    checkall(cases);
}

TEST(Encode, SignTextIsComparedExactlyAndAfterTheValue) {
    const Case cases[] = {
        {u"x", u"1", u"39", "msgUnknown"}, // the value fails before the sign is looked at
        {u"x", u"1", u"0", "msgSignInput"},  {u"", u"1", u"0", "msgSignInput"},
        {u" +", u"1", u"0", "msgSignInput"}, {u"＋", u"1", u"0", "msgSignInput"},
    };
    checkall(cases);
}

// Through a double these come out one unit in the last place wrong.
TEST(Encode, RoundsOnceFromTheTypedDigits) {
    const Case cases[] = {
        {u"+", u"2164.8531", u"4", "01001011101001010010101001001010"},
        {u"+", u"21648531", u"0", "01001011101001010010101001001010"},
        {u"+", u"21648531", u"", "01001011101001010010101001001010"},
        {u"+", u"0.21648531", u"8", "01001011101001010010101001001010"},
        // 1 + 2^-24 + 2^-60: a double rounds it to the tie 1 + 2^-24, then to even.
        {u"+", u"1.000000059604644776257986737988403547205962240695953369140625", u"",
         "00111111100000000000000000000001"},
        {u"+", u"1.000000059604644775390625", u"", "00111111100000000000000000000000"},
        // 10^11 and 10^12 are not exact in a single: one product would round twice.
        {u"+", u"1506", u"11", "01010111000010001111100001001100"},
        {u"+", u"1002", u"12", "01011000011000111101010000010100"},
        {u"+", u"2147", u"-11", "00110010101110000110110100000111"},
        {u"+", u"1212", u"-12", "00110000101001101001001101110101"},
        {u"+", u"1506", u"11.0", "01010111000010001111100001001100"}, // whole, though not plain
        {u"+", u"1002", u"1.2e1", "01011000011000111101010000010100"},
        {u"+", u" 2147", u"-11", "00110010101110000110110100000111"},
        {u"+", u"1000000059604644776257986737988403547205962240695953369140625", u"-60",
         "00111111100000000000000000000001"},
    };
    checkall(cases);
}

// Rows as a Chinese input method types them in full-width mode. The sign
// text stays an exact comparison.
TEST(Encode, FullWidthRows) {
    const Case cases[] = {
        {u"+", u"３．１４１５９", u"０", "01000000010010010000111111010000"},
        {u"-", u"１０", u"", "11000001001000000000000000000000"},
        {u"+", u"－５", u"０", "11000000101000000000000000000000"},
        {u"+", u"２．５", u"－１", "00111110100000000000000000000000"},
        {u"+", u"１Ｅ３", u"", "01000100011110100000000000000000"},
        {u"+", u"１", u"－４５", "00000000000000000000000000000001"},
        {u"+", u"１", u"３９", "msgUnknown"},
        {u"＋", u"３．１４１５９", u"０", "msgSignInput"},
        {u"－", u"１", u"０", "msgSignInput"},
    };
    checkall(cases);
}

// Hexadecimal floats in the mantissa, scaled by the exponent field's power of ten.
TEST(Encode, HexadecimalMantissa) {
    const Case cases[] = {
        {u"+", u"0x1.921fb6p+1", u"0", "01000000010010010000111111011011"},
        {u"+", u"0x1p-1", u"1", "01000000101000000000000000000000"}, // 5
        {u"-", u"0X1.8P1", u"", "11000000010000000000000000000000"},
        {u"+", u"0x1p-149", u"", "00000000000000000000000000000001"},
        {u"+", u"0x1p128", u"", "msgUnknown"},
        {u"+", u"0x", u"", "00000000000000000000000000000000"},
    };
    checkall(cases);
}

TEST(Getbinary, WritesEightDigits) {
    EXPECT_EQ(getbinary(0), u"00000000");
    EXPECT_EQ(getbinary(1), u"00000001");
    EXPECT_EQ(getbinary(5), u"00000101");
    EXPECT_EQ(getbinary(128), u"10000000");
    EXPECT_EQ(getbinary(254), u"11111110");
    EXPECT_EQ(getbinary(255), u"11111111");
}
