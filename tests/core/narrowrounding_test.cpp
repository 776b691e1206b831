// The typed value rounded once to half precision and bfloat16 (and, by the
// same routine, to the single), checked at every halfway point against
// exact rationals.
#include "bignumber.h"
#include "conversion.h"
#include "narrowrounding.h"
#include "texts.h"

#include <gtest/gtest.h>
#include <string>

using namespace tessarin;
using tessarin::testing::u16;
using tessarin::testing::utf8;

namespace {

DecimalFields fields(std::u16string_view sign, std::u16string_view mantissa,
                     std::u16string_view exponent) {
    return {Text(sign), Text(mantissa), Text(exponent)};
}

// The value encodesingle read from the fields, exactly; nothing with a Message.
std::optional<Rational> typedvalue(const DecimalFields& typed) {
    EncodeOutcome outcome = encodesingle(typed);
    if (outcome.message)
        return std::nullopt;
    return exactrational(outcome.typed);
}

std::optional<NarrowRoundings> narrowed(const DecimalFields& typed) {
    EncodeOutcome outcome = encodesingle(typed);
    if (outcome.message)
        return std::nullopt;
    return narrowroundings(outcome.typed);
}

template <typename Format> std::uint32_t rounded(const DecimalFields& typed) {
    auto value = typedvalue(typed);
    EXPECT_TRUE(value) << utf8(typed.mantissa);
    return value ? roundonce<Format>(*value) : 0xDEAD;
}

// The single's value as a rational, for rounding it a second time.
Rational ofsingle(std::uint32_t bits) {
    Dyadic d = formatvalue<binary32>(bits);
    Rational r;
    r.negative = d.negative;
    r.numerator = d.significand;
    if (d.power >= 0)
        r.numerator.shiftleft(static_cast<std::size_t>(d.power));
    else
        r.denominator.shiftleft(static_cast<std::size_t>(-d.power));
    return r;
}

} // namespace

TEST(NarrowRounding, TiesOverflowAndSubnormals) {
    struct Case {
        std::u16string_view sign, mantissa, exponent;
        std::uint32_t half, bfloat;
    } cases[] = {
        {u"+", u"3.14159", u"0", 0x4248, 0x4049},
        {u"-", u"3.14159", u"0", 0xC248, 0xC049},
        {u"+", u"0", u"0", 0x0000, 0x0000},
        {u"-", u"0", u"0", 0x8000, 0x8000},
        {u"+", u"1", u"0", 0x3C00, 0x3F80},
        // ties: 1 + half a half-precision ULP goes to even 1, 1 + 3/2 ULP up to even
        {u"+", u"1.00048828125", u"0", 0x3C00, 0x3F80},
        {u"+", u"1.00146484375", u"0", 0x3C02, 0x3F80},
        {u"+", u"1.00390625", u"0", 0x3C04, 0x3F80}, // bfloat16's tie: to even 1
        {u"+", u"1.01171875", u"0", 0x3C0C, 0x3F82}, // 1 + 3/2 bfloat16 ULPs: up
        // half's largest finite, its overflow from the tie on, of either sign
        {u"+", u"65504", u"0", 0x7BFF, 0x4780},
        {u"+", u"6.551999", u"4", 0x7BFF, 0x4780},
        {u"+", u"65520", u"0", 0x7C00, 0x4780},
        {u"-", u"65520", u"0", 0xFC00, 0xC780},
        {u"+", u"1", u"5", 0x7C00, 0x47C3},
        // bfloat16's largest finite and its overflow, where the single is finite
        {u"+", u"3.3895313892515355", u"38", 0x7C00, 0x7F7F},
        {u"+", u"3.39617752923046005", u"38", 0x7C00, 0x7F7F}, // below the tie
        {u"+", u"3.396177529230460055269227039016280391680", u"38", 0x7C00, 0x7F80}, // the tie
        {u"+", u"3.4", u"38", 0x7C00, 0x7F80},
        // half's subnormals: the smallest, the tie below it to zero, the tie above it to 2
        {u"+", u"5.9604644775390625", u"-8", 0x0001, 0x3380},
        {u"+", u"2.98023223876953125", u"-8", 0x0000, 0x3300},
        {u"+", u"2.980232238769531251", u"-8", 0x0001, 0x3300},
        {u"+", u"8.94069671630859375", u"-8", 0x0002, 0x33C0},
        {u"+", u"6.0975551605224609375", u"-5", 0x03FF, 0x3880}, // the largest subnormal
        {u"+", u"6.103515625", u"-5", 0x0400, 0x3880},           // the smallest normal
        // bfloat16's subnormals (and the single's, which it shares)
        {u"+", u"9.183549615799121", u"-41", 0x0000, 0x0001},
        {u"+", u"4.5917748078995605", u"-41", 0x0000, 0x0000}, // just below the tie
        {u"-", u"1", u"-40", 0x8000, 0x8001},
        // a fractional power: the double the encoder rounds, rounded once more
        {u"+", u"1", u"0.5", 0x4253, 0x404A},
    };
    for (const auto& c : cases) {
        DecimalFields typed = fields(c.sign, c.mantissa, c.exponent);
        EXPECT_EQ(rounded<binary16>(typed), c.half) << utf8(c.mantissa) << "E" << utf8(c.exponent);
        EXPECT_EQ(rounded<bfloat16>(typed), c.bfloat)
            << utf8(c.mantissa) << "E" << utf8(c.exponent);
    }
}

// Just above a half-precision tie the single still holds the tie, so
// rounding the single again goes to even, one step below the right answer.
TEST(NarrowRounding, RoundsOnceNotThroughTheSingle) {
    struct Case {
        std::u16string_view mantissa;
        std::uint32_t single, once, twice;
        bool half;
    } cases[] = {
        {u"1.000488281251", 0x3F801000, 0x3C01, 0x3C00, true},
        {u"1.003906250001", 0x3F808000, 0x3F81, 0x3F80, false},
    };
    for (const auto& c : cases) {
        DecimalFields typed = fields(u"+", c.mantissa, u"0");
        EXPECT_EQ(rounded<binary32>(typed), c.single);
        if (c.half) {
            EXPECT_EQ(rounded<binary16>(typed), c.once);
            EXPECT_EQ(roundonce<binary16>(ofsingle(c.single)), c.twice);
        } else {
            EXPECT_EQ(rounded<bfloat16>(typed), c.once);
            EXPECT_EQ(roundonce<bfloat16>(ofsingle(c.single)), c.twice);
        }
    }
}

TEST(NarrowRounding, HexAndStoredValue) {
    auto pi = narrowed(fields(u"+", u"3.14159", u"0"));
    ASSERT_TRUE(pi);
    EXPECT_EQ(pi->half.bits, 0x4248);
    EXPECT_EQ(pi->half.hex, u"0x4248");
    EXPECT_EQ(pi->half.value, u"3.140625");
    EXPECT_EQ(pi->bfloat16.hex, u"0x4049");
    EXPECT_EQ(pi->bfloat16.value, u"3.140625");

    auto large = narrowed(fields(u"-", u"1", u"5"));
    ASSERT_TRUE(large);
    EXPECT_EQ(large->half.hex, u"0xFC00");
    EXPECT_EQ(large->half.value, u"-Infinity");
    EXPECT_EQ(large->bfloat16.hex, u"0xC7C3");
    EXPECT_EQ(large->bfloat16.value, u"-99840");

    auto tiny = narrowed(fields(u"+", u"1", u"-40"));
    ASSERT_TRUE(tiny);
    EXPECT_EQ(tiny->half.hex, u"0x0000");
    EXPECT_EQ(tiny->half.value, u"0");
    EXPECT_EQ(tiny->bfloat16.hex, u"0x0001");
    EXPECT_EQ(tiny->bfloat16.value, u"9.1835496157991211…E-41");

    // Where the encoder gives a Message there is nothing to round.
    EXPECT_FALSE(narrowed(fields(u"+", u"1", u"39")));
    EXPECT_FALSE(narrowed(fields(u"?", u"1", u"0")));
    EXPECT_FALSE(narrowed(fields(u"+", u"1", u"400")));
}

namespace {

// The exact decimal digits of a dyadic, as mantissa and power of ten.
DecimalFields typedexactly(const Dyadic& value, int deeper, int nudge) {
    ExactDecimal exact = exactdecimal(value);
    std::string digits = exact.digits.empty() ? "0" : exact.digits;
    BigNumber scaled = BigNumber::fromdigits(digits + std::string(deeper, '0'));
    if (nudge > 0)
        scaled.add(1);
    else if (nudge < 0)
        scaled = distance(scaled, BigNumber(1));
    return {exact.negative ? u"-" : u"+", u16(scaled.decimaldigits()),
            u16(std::to_string(exact.exponent - deeper))};
}

// For each finite pattern p (of every stride-th), the point halfway to p + 1
// in magnitude rounds to the even one of the two, a hair below it to p and a
// hair above to p + 1 (infinity past the largest finite). The halfway point
// is exact: (v(p) + v(p + 1)) / 2 as a dyadic.
template <typename Format> void checkhalfways(std::uint32_t stride, bool againstencoder) {
    constexpr int kDeeper = 30;
    for (std::uint32_t p = 0; p < Format::kPositiveInfinity; p += stride) {
        Dyadic low = formatvalue<Format>(p), high = formatvalue<Format>(p + 1);
        // Both on the finer grid of the lower one; high's power is at least low's.
        std::uint64_t sum = low.significand + (high.significand << (high.power - low.power));
        Dyadic halfway{false, sum, low.power - 1};
        for (std::uint32_t sign : {0u, Format::kSignMask}) {
            halfway.negative = sign != 0;
            std::uint32_t even = (p % 2 == 0 ? p : p + 1) | sign;
            std::uint32_t below = p | sign, above = (p + 1) | sign;
            const std::pair<DecimalFields, std::uint32_t> checks[] = {
                {typedexactly(halfway, 0, 0), even},
                {typedexactly(halfway, kDeeper, -1), below},
                {typedexactly(halfway, kDeeper, +1), above},
            };
            for (const auto& [typed, expected] : checks) {
                auto value = typedvalue(typed);
                if (againstencoder &&
                    (expected & ~Format::kSignMask) == Format::kPositiveInfinity) {
                    EXPECT_FALSE(value); // the encoder's msgUnknown
                    continue;
                }
                ASSERT_TRUE(value) << utf8(typed.mantissa) << "E" << utf8(typed.exponent);
                EXPECT_EQ(roundonce<Format>(*value), expected)
                    << utf8(typed.sign) << utf8(typed.mantissa) << "E" << utf8(typed.exponent);
                if (againstencoder) {
                    EncodeOutcome encoded = encodesingle(typed);
                    std::uint32_t bits = 0;
                    for (char16_t c : encoded.bits())
                        bits = bits << 1 | (c == u'1');
                    EXPECT_EQ(bits, expected)
                        << utf8(typed.mantissa) << "E" << utf8(typed.exponent);
                }
            }
        }
    }
}

} // namespace

TEST(NarrowRounding, EveryHalfwayPointOfHalfPrecision) {
    checkhalfways<binary16>(1, false);
}

TEST(NarrowRounding, EveryHalfwayPointOfBfloat16) {
    checkhalfways<bfloat16>(1, false);
}

// The same routine rounds to the single exactly as the encoder does.
TEST(NarrowRounding, SingleHalfwayPointsMatchTheEncoder) {
    checkhalfways<binary32>(100003, true);
    checkhalfways<binary32>(binary32::kLargestFinite, true); // zero and the largest finite
}
