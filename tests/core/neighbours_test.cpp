// The neighbours, the ULP and the rounding interval of a single, the
// interval checked bound by bound against the encoder.
#include "conversion/conversion.h"
#include "details/neighbours.h"
#include "numbers/bignumber.h"
#include "oracle.h"
#include "texts.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace tessarin;
using tessarin::testing::u16;
using tessarin::testing::utf8;

TEST(ExactDecimal, WritesEveryDigitOrCutsThem) {
    struct Case {
        Dyadic value;
        std::u16string_view text;
    } cases[] = {
        {{false, 3, -1}, u"1.5"},
        {{true, 0, 0}, u"-0"},
        {{false, 0, 5}, u"0"},
        {{false, 5, 3}, u"40"},
        {{false, (1u << 25) - 1, -24}, u"1.9999999403953552…"},
        {{false, 1, -20}, u"9.5367431640625E-07"},
        {{false, 1, -19}, u"0.0000019073486328125"},
        {{false, 1, 104}, u"2.0282409603651670…E+31"},
        {{false, 1, -149}, u"1.4012984643248170…E-45"},
        {{true, 1, 56}, u"-72057594037927936"}, // 17 digits: every one
        {{false, 1, 57}, u"1.4411518807585587…E+17"},
        {{false, 25, 52}, u"1.125899906842624E+17"}, // beyond 10^16 written with E
        {{false, 3, 60}, u"3.4587645138205409…E+18"},
        {{false, 0x1FFFFFFull, 30}, u"36028795945222144"},
        {{false, 0x3FFFFFFull, 30}, u"72057592964186112"},
        {{false, 5, -1}, u"2.5"},
        {{false, (1ull << 54) + 1, -1}, u"9007199254740992.5"}, // 17 digits, 16 whole
        {{false, (1ull << 55) + 1, -1}, u"18014398509481984…"}, // the point is cut off
    };
    for (const auto& c : cases)
        EXPECT_EQ(decimaltext(c.value), c.text) << c.value.significand << " × 2^" << c.value.power
                                                << ": " << utf8(decimaltext(c.value));
}

TEST(Neighbours, ShortestTextsOnEitherSide) {
    struct Case {
        std::uint32_t bits;
        std::u16string_view previous, next;
    } cases[] = {
        {0x40490FDB, u"3.1415925", u"3.141593"},
        {0x3F800000, u"0.99999994", u"1.0000001"},
        {0x00000000, u"-1e-45", u"1e-45"},
        {0x80000000, u"-1e-45", u"1e-45"},
        {0x00000001, u"0", u"3e-45"},
        {0x80000001, u"-3e-45", u"-0"},
        {0x00800000, u"1.1754942e-38", u"1.1754945e-38"}, // the smallest normal
        {0x7F7FFFFF, u"3.4028233e+38", u"+Infinity"},
        {0xFF7FFFFF, u"-Infinity", u"-3.4028233e+38"},
    };
    for (const auto& c : cases) {
        auto n = neighbours(Single(c.bits));
        ASSERT_TRUE(n) << std::hex << c.bits;
        EXPECT_EQ(n->previous, *Single(c.bits).nextdown());
        EXPECT_EQ(n->next, *Single(c.bits).nextup());
        EXPECT_EQ(n->previoustext, c.previous) << utf8(n->previoustext);
        EXPECT_EQ(n->nexttext, c.next) << utf8(n->nexttext);
    }
    for (std::uint32_t bits : {0x7F800000u, 0xFF800000u, 0x7FC00000u, 0xFFFFFFFFu}) {
        EXPECT_FALSE(neighbours(Single(bits)));
        EXPECT_FALSE(ulp(Single(bits)));
        EXPECT_FALSE(roundinginterval(Single(bits)));
    }
}

TEST(Neighbours, UlpIsTheGapAwayFromZero) {
    struct Case {
        std::uint32_t bits;
        int power;
        std::u16string_view decimal;
    } cases[] = {
        {0x3F800000, -23, u"1.1920928955078125E-07"}, // 1: the gap up, not the half-gap down
        {0x3F7FFFFF, -24, u"5.9604644775390625E-08"},
        {0xBF800000, -23, u"1.1920928955078125E-07"}, // -1: the gap down to -1.0000001
        {0x40490FDB, -22, u"2.384185791015625E-07"},
        {0x00000000, -149, u"1.4012984643248170…E-45"},
        {0x80000000, -149, u"1.4012984643248170…E-45"},
        {0x007FFFFF, -149, u"1.4012984643248170…E-45"},
        {0x00800000, -149, u"1.4012984643248170…E-45"}, // as wide as the subnormals' step
        {0x4B800000, 1, u"2"},                          // 2^24: the first gap of 2
        {0x7F7FFFFF, 104, u"2.0282409603651670…E+31"},  // to 2^128, where infinity stands
    };
    for (const auto& c : cases) {
        auto u = ulp(Single(c.bits));
        ASSERT_TRUE(u);
        EXPECT_EQ(u->power, c.power) << std::hex << c.bits;
        EXPECT_EQ(u->decimal, c.decimal) << utf8(u->decimal);
    }
    // Below the largest finite single the ULP is the step to nextUp exactly.
    for (std::uint32_t bits : {0x3F800000u, 0x00000005u, 0x7F7FFFFEu, 0x4B7FFFFFu}) {
        Single s(bits);
        EXPECT_EQ(double(s.nextup()->value()) - double(s.value()), std::ldexp(1.0, ulp(s)->power));
    }
}

TEST(RoundingInterval, BoundsAndBrackets) {
    struct Case {
        std::uint32_t bits;
        std::u16string_view lower, upper;
        bool included;
    } cases[] = {
        {0x40490FDB, u"3.1415926218032836…", u"3.1415928602218627…", false},
        {0x3F800000, u"0.99999997019767761…", u"1.0000000596046447…", true}, // closer below
        {0xBF800000, u"-1.0000000596046447…", u"-0.99999997019767761…", true},
        {0x00000000, u"0", u"7.0064923216240853…E-46", true},
        {0x80000000, u"-7.0064923216240853…E-46", u"-0", true},
        {0x00000001, u"7.0064923216240853…E-46", u"2.1019476964872256…E-45", false},
        {0x00800000, u"1.1754942807573642…E-38", u"1.1754944208872107…E-38",
         true}, // no closer bound
        {0x007FFFFF, u"1.1754941406275178…E-38", u"1.1754942807573642…E-38", false},
        {0x7F7FFFFF, u"3.4028233649732405…E+38", u"3.4028235677973366…E+38",
         false}, // the upper bound, 2^128 - 2^103, overflows
    };
    for (const auto& c : cases) {
        auto interval = roundinginterval(Single(c.bits));
        ASSERT_TRUE(interval);
        EXPECT_EQ(interval->lower.text, c.lower) << utf8(interval->lower.text);
        EXPECT_EQ(interval->upper.text, c.upper) << utf8(interval->upper.text);
        EXPECT_EQ(interval->lower.included, c.included) << std::hex << c.bits;
        EXPECT_EQ(interval->upper.included, c.included) << std::hex << c.bits;
    }
}

namespace {

// digits × 10^exponent as typed, with a sign of its own.
DecimalFields typed(bool negative, const std::string& digits, std::int64_t exponent) {
    return {negative ? u"-" : u"+", u16(digits.empty() ? "0" : digits),
            u16(std::to_string(exponent))};
}

// The encoder's pattern, or nothing where it gives a Message.
std::optional<Single> encoded(const DecimalFields& fields) {
    EncodeOutcome outcome = encodesingle(fields);
    if (outcome.message)
        return std::nullopt;
    std::uint32_t bits = 0;
    for (char16_t c : outcome.bits())
        bits = bits << 1 | (c == u'1');
    return Single(bits);
}

// A bound, a little inside and a little outside it, through the encoder: the
// inside gives `here`, the outside `beyond` (nothing: msgUnknown), and the
// bound itself whichever its bracket says.
void checkbound(Single here, const IntervalBound& bound, bool outer, std::optional<Single> beyond) {
    ExactDecimal exact = exactdecimal(bound.value);
    // 10^-30 of the last digit's place: far below half a ULP, even where
    // the bound's last digits are zeros that exactdecimal leaves out.
    constexpr int kDeeper = 30;
    std::string more = exact.digits + std::string(kDeeper - 1, '0') + "1";
    std::string less =
        distance(BigNumber::fromdigits(exact.digits + std::string(kDeeper, '0')), BigNumber(1))
            .decimaldigits();
    std::string where = utf8(bound.text) + (outer ? " (outer) of " : " (inner) of ") +
                        tessarin::testing::bitstext(here.bits());
    if (exact.digits.empty()) { // zero: nothing lies nearer zero
        EXPECT_EQ(encoded(typed(exact.negative, "1", -60)), here) << where;
        EXPECT_TRUE(bound.included) << where;
        EXPECT_EQ(encoded(typed(exact.negative, "0", 0)), here) << where;
        return;
    }
    const std::string& inside = outer ? less : more;
    const std::string& outside = outer ? more : less;
    EXPECT_EQ(encoded(typed(exact.negative, inside, exact.exponent - kDeeper)), here) << where;
    EXPECT_EQ(encoded(typed(exact.negative, outside, exact.exponent - kDeeper)), beyond) << where;
    EXPECT_EQ(encoded(typed(exact.negative, exact.digits, exact.exponent)),
              bound.included ? std::optional(here) : beyond)
        << where;
}

void checkinterval(Single here) {
    auto interval = roundinginterval(here);
    ASSERT_TRUE(interval);
    bool negative = here.negative();
    const IntervalBound& inner = negative ? interval->upper : interval->lower;
    const IntervalBound& outer = negative ? interval->lower : interval->upper;
    auto towardzero = negative ? here.nextup() : here.nextdown();
    auto awayfromzero = negative ? here.nextdown() : here.nextup();
    checkbound(here, inner, false, towardzero);
    checkbound(here, outer, true, awayfromzero->isfinite() ? awayfromzero : std::nullopt);
}

} // namespace

TEST(RoundingInterval, AgreesWithTheEncoderAtEveryKindOfBoundary) {
    const std::uint32_t magnitudes[] = {
        0x00000000, 0x00000001, 0x00000002, 0x00000003, // zero, the smallest subnormals
        0x007FFFFE, 0x007FFFFF, 0x00800000, 0x00800001, // across the subnormal/normal edge
        0x00FFFFFF, 0x01000000, 0x01000001,             // the first binade edge
        0x3F7FFFFF, 0x3F800000, 0x3F800001, 0x3F800002, // around 1, odd and even
        0x40490FDB, 0x40490FD0, 0x4B7FFFFF, 0x4B800000, // π; 2^24, where the gap becomes 2
        0x7F000000, 0x7F7FFFFE, 0x7F7FFFFF,             // the last binade, the largest finite
    };
    for (std::uint32_t m : magnitudes)
        for (std::uint32_t sign : {0u, 0x80000000u})
            checkinterval(Single(sign | m));
}

TEST(RoundingInterval, AgreesWithTheEncoderOnASample) {
    constexpr std::uint64_t kStride = 40009; // a prime: all fractions, odd and even
    for (std::uint64_t p = 0; p < (1ull << 32); p += kStride)
        if (Single s(static_cast<std::uint32_t>(p)); s.isfinite())
            checkinterval(s);
}
