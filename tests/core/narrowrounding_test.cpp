// The typed value rounded once to the other formats (and, by the same
// routine, to the single), checked at every halfway point against exact
// rationals, with the IEEE 754 exceptions each rounding raises.
#include "conversion/conversion.h"
#include "details/narrowrounding.h"
#include "numbers/bignumber.h"
#include "texts.h"

#include <bit>
#include <charconv>
#include <cstdlib>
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

std::optional<TypedRoundings> typedroundings(const DecimalFields& typed) {
    EncodeOutcome outcome = encodesingle(typed);
    if (outcome.message)
        return std::nullopt;
    return tessarin::typedroundings(outcome.typed);
}

template <typename Format> std::uint64_t rounded(const DecimalFields& typed) {
    auto value = typedvalue(typed);
    EXPECT_TRUE(value) << utf8(typed.mantissa);
    return value ? roundonce<Format>(*value) : 0xDEAD;
}

// The single's value as a rational, for rounding it a second time.
Rational ofsingle(std::uint32_t bits) {
    return rationalof(formatvalue<binary32>(bits));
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

// A hair beside the halfway point, exactly: (2^deeper × significand ± 1) × 2^(power - deeper).
Rational besidehalfway(const Dyadic& halfway, int deeper, int nudge) {
    Rational r;
    r.negative = halfway.negative;
    r.numerator = halfway.significand;
    r.numerator.shiftleft(static_cast<std::size_t>(deeper));
    if (nudge > 0)
        r.numerator.add(1);
    else
        r.numerator = distance(r.numerator, BigNumber(1));
    int power = halfway.power - deeper;
    if (power >= 0)
        r.numerator.shiftleft(static_cast<std::size_t>(power));
    else
        r.denominator.shiftleft(static_cast<std::size_t>(-power));
    return r;
}

// For each finite pattern p (of every stride-th, and the largest finite),
// the point halfway to p + 1 in magnitude rounds to the even one of the two,
// a hair below it to p and a hair above to p + 1 (past the largest finite
// value infinity, or E4M3's NaN, not saturating). The halfway point is exact:
// (v(p) + v(p + 1)) / 2 as a dyadic. Typed as decimal digits through the
// encoder's reading, or (`viatext` false, for formats wider than the
// single's range) handed over as rationals.
template <typename Format>
void checkhalfway(typename Format::Bits p, bool againstencoder, bool viatext) {
    using Bits = typename Format::Bits;
    constexpr int kDeeper = 30;
    {
        Dyadic low = formatvalue<Format>(p), high = formatvalue<Format>(p + 1);
        // Both on the finer grid of the lower one; high's power is at least low's.
        std::uint64_t sum = low.significand + (high.significand << (high.power - low.power));
        Dyadic halfway{false, sum, low.power - 1};
        for (Bits sign : {Bits(0), Format::kSignMask}) {
            halfway.negative = sign != 0;
            Bits even = (p % 2 == 0 ? p : p + 1) | sign;
            Bits below = p | sign, above = (p + 1) | sign;
            if (!viatext) {
                EXPECT_EQ(roundonce<Format>(rationalof(halfway)), even) << p;
                EXPECT_EQ(roundonce<Format>(besidehalfway(halfway, kDeeper, -1)), below) << p;
                EXPECT_EQ(roundonce<Format>(besidehalfway(halfway, kDeeper, +1)), above) << p;
                continue;
            }
            const std::pair<DecimalFields, Bits> checks[] = {
                {typedexactly(halfway, 0, 0), even},
                {typedexactly(halfway, kDeeper, -1), below},
                {typedexactly(halfway, kDeeper, +1), above},
            };
            for (const auto& [typed, expected] : checks) {
                auto value = typedvalue(typed);
                if (againstencoder && !Format::isfinite(expected)) {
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
template <typename Format>
void checkhalfways(typename Format::Bits stride, bool againstencoder, bool viatext = true) {
    for (typename Format::Bits p = 0; p < Format::kLargestFinite; p += stride)
        checkhalfway<Format>(p, againstencoder, viatext);
    checkhalfway<Format>(Format::kLargestFinite, againstencoder, viatext);
}

} // namespace

TEST(NarrowRounding, EveryHalfwayPointOfHalfPrecision) {
    checkhalfways<binary16>(1, false);
}

TEST(NarrowRounding, EveryHalfwayPointOfTheEightBitFloats) {
    checkhalfways<e5m2>(1, false);
    checkhalfways<e4m3>(1, false);
}

TEST(NarrowRounding, HalfwayPointsOfTf32AndDouble) {
    checkhalfways<tf32>(37, false);
    // Every binade of the double and a spread of significands in each.
    checkhalfways<binary64>(0x0002'8F5C'28F5'C28FULL + 2 * 4099, false, false);
    for (std::uint64_t p : {0x000F'FFFF'FFFF'FFFEULL, 0x000F'FFFF'FFFF'FFFFULL,
                            0x0010'0000'0000'0000ULL, 0x3FEF'FFFF'FFFF'FFFFULL})
        checkhalfway<binary64>(p, false, false); // around the subnormals' top and 1
}

TEST(NarrowRounding, EveryHalfwayPointOfBfloat16) {
    checkhalfways<bfloat16>(1, false);
}

// The same routine rounds to the single exactly as the encoder does.
TEST(NarrowRounding, SingleHalfwayPointsMatchTheEncoder) {
    checkhalfways<binary32>(100003, true);
    checkhalfways<binary32>(binary32::kLargestFinite, true); // zero and the largest finite
}

namespace {

struct Raised {
    bool overflow, underflow, inexact;
};
void expectraised(const Exceptions& got, Raised want, const std::string& where) {
    EXPECT_EQ(got.overflow, want.overflow) << where;
    EXPECT_EQ(got.underflow, want.underflow) << where;
    EXPECT_EQ(got.inexact, want.inexact) << where;
    EXPECT_FALSE(got.invalid) << where;
}

constexpr Raised kExact{false, false, false}, kInexact{false, false, true},
    kTiny{false, true, true}, kOver{true, false, true};

} // namespace

// The edges of each format: its largest finite value and what lies past it,
// its smallest subnormal and half of it, with what each rounding raised.
TEST(NarrowRounding, EdgesAndTheirExceptions) {
    struct Case {
        const char* format;
        std::u16string_view mantissa;
        std::uint64_t saturating, nonsaturating; // the same but for E4M3
        Raised raised;
    } cases[] = {
        {"E4M3", u"448", 0x7E, 0x7E, kExact},
        {"E4M3", u"464", 0x7E, 0x7E, kInexact}, // the tie goes to the even 448
        {"E4M3", u"464.0000000000000000000001", 0x7E, 0x7F, kOver},
        {"E4M3", u"465", 0x7E, 0x7F, kOver},
        {"E4M3", u"1E30", 0x7E, 0x7F, kOver},
        {"E4M3", u"0.001953125", 0x01, 0x01, kExact}, // 2^-9: tiny but exact
        {"E4M3", u"0.0009765625", 0x00, 0x00, kTiny}, // half of it: the tie to zero
        {"E4M3", u"0.0009765625000000001", 0x01, 0x01, kTiny},
        {"E4M3", u"0.0146484375", 0x08, 0x08,
         kTiny}, // 2^-6 - 2^-10: ties up to the smallest normal, tiny after rounding
        {"E5M2", u"57344", 0x7B, 0x7B, kExact},
        {"E5M2", u"61439.99999", 0x7B, 0x7B, kInexact},
        {"E5M2", u"61440", 0x7C, 0x7C, kOver},               // the tie goes to the even infinity
        {"E5M2", u"0.0000152587890625", 0x01, 0x01, kExact}, // 2^-16
        {"E5M2", u"0.00000762939453125", 0x00, 0x00, kTiny}, // half of it
        {"half", u"0.00006102025508880615234375", 0x0400, 0x0400, kInexact}, // 2^-14 - 2^-26
        {"half", u"0.0000610053539276123046875", 0x0400, 0x0400, kTiny},     // 2^-14 - 2^-25
        {"half", u"65519.99", 0x7BFF, 0x7BFF, kInexact},
        {"half", u"65520", 0x7C00, 0x7C00, kOver},
        {"TF32", u"1.00048828125", 0x1FC00, 0x1FC00, kInexact}, // 1 + 2^-11: the tie to even 1
        {"TF32", u"1.00146484375", 0x1FC02, 0x1FC02, kInexact}, // 1 + 3 × 2^-11: up to even
        {"TF32", u"3.14159", 0x20248, 0x20248, kInexact},       // 0x40490000 as a word
        {"double", u"1.00000000000000011102230246251565404236316680908203125", 0x3FF0000000000000,
         0x3FF0000000000000, kInexact}, // 1 + 2^-53, the tie to even 1
        {"double", u"1.00000000000000033306690738754696212708950042724609375", 0x3FF0000000000002,
         0x3FF0000000000002, kInexact}, // 1 + 3 × 2^-53, up to even
        {"double", u"0.5", 0x3FE0000000000000, 0x3FE0000000000000, kExact},
    };
    for (const auto& c : cases) {
        DecimalFields typed = fields(u"+", c.mantissa, u"0");
        std::string where = std::string(c.format) + " " + utf8(c.mantissa);
        auto value = typedvalue(typed);
        ASSERT_TRUE(value) << where;
        std::string_view format = c.format;
        if (format == "E4M3") {
            auto saturating = roundexact<e4m3>(*value, Direction::nearesteven, Overflow::saturate);
            auto standard = roundexact<e4m3>(*value);
            EXPECT_EQ(saturating.bits, c.saturating) << where;
            EXPECT_EQ(standard.bits, c.nonsaturating) << where;
            expectraised(saturating.raised, c.raised, where);
            expectraised(standard.raised, c.raised, where);
            continue;
        }
        // Each format's pattern and what its rounding raised.
        std::uint64_t bits = 0;
        Exceptions raised;
        auto take = [&](const auto& decision) {
            bits = decision.bits;
            raised = decision.raised;
        };
        if (format == "E5M2")
            take(roundexact<e5m2>(*value));
        else if (format == "half")
            take(roundexact<binary16>(*value));
        else if (format == "TF32")
            take(roundexact<tf32>(*value));
        else
            take(roundexact<binary64>(*value));
        EXPECT_EQ(bits, c.saturating) << where;
        expectraised(raised, c.raised, where);
    }
}

// After 十进制 the single itself is the value: the double holds it exactly,
// as the standard library converts it, NaNs quieted with their payload.
TEST(NarrowRounding, DoubleOfTheSingleMatchesTheStandardLibrary) {
    for (std::uint64_t p = 0; p <= 0xFFFF'FFFF; p += 4099) {
        Single single(static_cast<std::uint32_t>(p));
        NarrowRoundings fromsingle = narrowroundings(single);
        double d = static_cast<double>(single.value());
        ASSERT_EQ(fromsingle.doubleprecision.bits, std::bit_cast<std::uint64_t>(d)) << p;
        EXPECT_TRUE(fromsingle.fromsingle);
        if (!single.isfinite())
            continue;
        std::array<char, 32> shortest{};
        auto end = std::to_chars(shortest.data(), shortest.data() + shortest.size(), d).ptr;
        ASSERT_EQ(utf8(fromsingle.doubleprecision.value), std::string(shortest.data(), end)) << p;
        EXPECT_EQ(fromsingle.doubleprecision.raised, Exceptions{}) << p;
    }
}

TEST(NarrowRounding, InfinitiesAndNaNsOfTheSingle) {
    NarrowRoundings infinity = narrowroundings(Single(0xFF80'0000));
    EXPECT_EQ(infinity.doubleprecision.hex, u"0xFFF0000000000000");
    EXPECT_EQ(infinity.half.value, u"-Infinity");
    EXPECT_EQ(infinity.tf32.hex, u"0xFF800000");
    EXPECT_EQ(infinity.e5m2.hex, u"0xFC");
    EXPECT_EQ(infinity.e4m3.hex, u"0xFE"); // saturating: -448
    ASSERT_TRUE(infinity.e4m3nonsaturating);
    EXPECT_EQ(infinity.e4m3nonsaturating->hex, u"0xFF");
    // E4M3 has no infinity: both conversions change the value, as an overflow does.
    const Exceptions overflowed{.overflow = true, .inexact = true};
    EXPECT_EQ(infinity.e4m3.raised, overflowed);
    EXPECT_EQ(infinity.e4m3nonsaturating->raised, overflowed);
    EXPECT_EQ(narrowroundings(Single(0x7F80'0000)).e4m3.raised, overflowed);
    EXPECT_EQ(infinity.e5m2.raised, Exceptions{}); // infinity stays infinite where it can

    NarrowRoundings signalling = narrowroundings(Single(0x7FA0'0001));
    EXPECT_EQ(signalling.doubleprecision.hex, u"0x7FFC000020000000");
    EXPECT_EQ(signalling.half.hex, u"0x7F00");
    EXPECT_EQ(signalling.bfloat16.hex, u"0x7FE0");
    EXPECT_EQ(signalling.e4m3.value, u"NaN");
    EXPECT_FALSE(signalling.e4m3nonsaturating); // NaN either way
    EXPECT_TRUE(signalling.half.raised.invalid);
    EXPECT_FALSE(narrowroundings(Single(0x7FC0'0000)).half.raised.invalid);
}

// Just above a tie of each format the single holds the tie itself, so the
// single rounded again goes to even, one step below the value rounded once.
// The double has no narrower single in between: it matches strtod, which
// reads all the digits.
TEST(NarrowRounding, DoubleRoundingCaughtInEachFormat) {
    struct Case {
        const char* format;
        std::u16string_view mantissa;
        std::uint64_t once, twice;
    } cases[] = {
        {"TF32", u"1.000488281250000000000000000000000000001", 0x1FC01, 0x1FC00},
        {"E5M2", u"1.125000000000000000000000000000000000001", 0x3D, 0x3C},
        {"E4M3", u"1.062500000000000000000000000000000000001", 0x39, 0x38},
        {"E4M3", u"464.00000000000000000000000000000000001", 0x7F, 0x7E}, // once past 448
    };
    for (const auto& c : cases) {
        DecimalFields typed = fields(u"+", c.mantissa, u"0");
        auto value = typedvalue(typed);
        ASSERT_TRUE(value);
        Rational single = ofsingle(static_cast<std::uint32_t>(rounded<binary32>(typed)));
        std::string_view format = c.format;
        std::uint64_t once = 0, twice = 0;
        if (format == "TF32") {
            once = roundonce<tf32>(*value), twice = roundonce<tf32>(single);
        } else if (format == "E5M2") {
            once = roundonce<e5m2>(*value), twice = roundonce<e5m2>(single);
        } else {
            once = roundonce<e4m3>(*value), twice = roundonce<e4m3>(single);
        }
        EXPECT_EQ(once, c.once) << c.format;
        EXPECT_EQ(twice, c.twice) << c.format;
    }
    for (const char* digits :
         {"1.00000000000000011102230246251565404236316680908203125000000000000000000001",
          "1.00000000000000011102230246251565404236316680908203124999999999999999999999",
          "2.2250738585072011e-308", "4.9406564584124654e-324", "2.4703282292062328e-324",
          "2.4703282292062327208828439643411068618252990130716238221279284125033775363e-324"}) {
        std::string text = digits;
        auto e = text.find('e');
        DecimalFields typed = fields(u"+", u16(text.substr(0, e)),
                                     e == std::string::npos ? u"0" : u16(text.substr(e + 1)));
        auto value = typedvalue(typed);
        ASSERT_TRUE(value) << digits;
        EXPECT_EQ(roundonce<binary64>(*value),
                  std::bit_cast<std::uint64_t>(std::strtod(digits, nullptr)))
            << digits;
    }
}

// The exceptions of rounding the typed value to the single itself.
TEST(NarrowRounding, ExceptionsOfTheSingle) {
    struct Case {
        std::u16string_view mantissa, exponent;
        Raised raised;
    } cases[] = {
        {u"0.5", u"0", kExact},
        {u"0", u"0", kExact},
        {u"3.14159", u"0", kInexact},
        {u"1", u"-45", kTiny},
        {u"1", u"-400", kTiny},                    // to zero
        {u"1.4012984643248170709", u"-45", kTiny}, // a hair above 2^-149
        {u"1."
         u"4012984643248170709237295832899161312802619418765157717570682838897910826858606014866381"
         u"8836212158203125",
         u"-45", kExact}, // 2^-149 exactly: tiny, but no underflow
        // 2^-126 - 2^-151 rounds to the smallest normal and is not tiny after
        // rounding; 2^-126 - 2^-150 reaches it too but is
        {u"1."
         u"1754943157898258998483097641290060955707622747655389745958574123517101622099501057050474"
         u"6283404529094696044921875",
         u"-38", kInexact},
        {u"1."
         u"1754942807573642917278829910357665133228589927589904276829631184250030649651730385585324"
         u"256680905818939208984375",
         u"-38", kTiny},
        {u"1", u"0.5", kInexact}, // a fractional power: never exact
        {u"0", u"0.5", kExact},
    };
    for (const auto& c : cases) {
        DecimalFields typed = fields(u"+", c.mantissa, c.exponent);
        auto roundings = typedroundings(typed);
        ASSERT_TRUE(roundings) << utf8(c.mantissa);
        EXPECT_EQ(roundings->single, encodesingle(typed).single.bits()) << utf8(c.mantissa);
        expectraised(roundings->tosingle, c.raised, utf8(c.mantissa) + "E" + utf8(c.exponent));
    }
    // The single's overflow is the encoder's Message, and nothing rounds.
    EXPECT_FALSE(typedroundings(fields(u"+", u"3.5", u"38")));
}
