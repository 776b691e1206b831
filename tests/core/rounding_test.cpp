// The one rounding, in every direction: its decision spelled out on cases
// worked by hand, and its result and exceptions against the processor's own
// conversions and the C library's reading of decimals under fesetround.
#include "conversion/conversion.h"
#include "rounding/rounding.h"
#include "texts.h"
#include "typedmix.h"

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <string>

using namespace tessarin;

namespace {

int fenvof(Direction direction) {
    switch (direction) {
    case Direction::towardzero:
        return FE_TOWARDZERO;
    case Direction::up:
        return FE_UPWARD;
    case Direction::down:
        return FE_DOWNWARD;
    default:
        return FE_TONEAREST;
    }
}

// A decimal text exactly: digits × 10^exponent.
Rational decimal(bool negative, const std::string& digits, int exponent) {
    Rational r;
    r.negative = negative;
    r.numerator = BigNumber::fromdigits(digits);
    if (exponent >= 0)
        r.numerator.multiplypowerof10(static_cast<std::size_t>(exponent));
    else
        r.denominator.multiplypowerof10(static_cast<std::size_t>(-exponent));
    return r;
}

Exceptions processorraised() {
    Exceptions e;
    e.inexact = std::fetestexcept(FE_INEXACT) != 0;
    e.underflow = std::fetestexcept(FE_UNDERFLOW) != 0;
    e.overflow = std::fetestexcept(FE_OVERFLOW) != 0;
    return e;
}

// Doubles over the single's whole range and past it: its subnormals, the
// edges of the normals and of overflow, halfway points and their neighbours.
double sampledouble(std::mt19937_64& random) {
    std::uint64_t bits = random();
    switch (bits % 4) {
    case 0: // anywhere from 2^-160 to 2^140
        return std::ldexp(1.0 + double(bits >> 12) / 0x1p52, int(bits >> 2 & 0xFF) % 301 - 160);
    case 1: { // a single's halfway point, or just beside it
        auto single = static_cast<std::uint32_t>(bits >> 32) & 0x7FFFFFFF;
        if (single >= 0x7F7FFFFF)
            single = 0x7F7FFFFE;
        double low = std::bit_cast<float>(single);
        double high = std::nextafter(float(low), INFINITY);
        double half = (low + high) / 2;
        int step = int(bits >> 8 & 3) - 1;
        return step == 0 ? half : std::nextafter(half, step * INFINITY);
    }
    case 2: // near the smallest normal and the largest finite single
        return std::ldexp(1.0 + double(bits >> 12) / 0x1p52, (bits & 8) ? -127 : 127);
    default: // whole numbers of up to 24 bits, scaled near the subnormals
        return std::ldexp(double(bits >> 40), -170 + int(bits >> 2 & 0x3F));
    }
}

} // namespace

TEST(Rounding, DecisionsWorkedByHand) {
    struct Case {
        const char* digits;
        int exponent;
        Direction direction;
        std::int64_t binade;
        std::uint64_t kept;
        bool guard, round, sticky, roundup, carry;
        std::uint32_t bits;
    };
    const Case cases[] = {
        // 0.1 = 1.1001100…1100 1100… × 2^-4: G R S all 1.
        {"1", -1, Direction::nearesteven, -4, 0xCCCCCC, 1, 1, 1, 1, 0, 0x3DCCCCCD},
        {"1", -1, Direction::towardzero, -4, 0xCCCCCC, 1, 1, 1, 0, 0, 0x3DCCCCCC},
        {"1", -1, Direction::down, -4, 0xCCCCCC, 1, 1, 1, 0, 0, 0x3DCCCCCC},
        {"1", -1, Direction::up, -4, 0xCCCCCC, 1, 1, 1, 1, 0, 0x3DCCCCCD},
        // 恒置1 sets the last bit of 0xCCCCCC.
        {"1", -1, Direction::jam, -4, 0xCCCCCC, 1, 1, 1, 0, 0, 0x3DCCCCCD},
        // 2^24 + 1: a tie, even stays, away goes up.
        {"16777217", 0, Direction::nearesteven, 24, 0x800000, 1, 0, 0, 0, 0, 0x4B800000},
        {"16777217", 0, Direction::nearestaway, 24, 0x800000, 1, 0, 0, 1, 0, 0x4B800001},
        // 2^24 - 0.5 carries into the next binade to nearest.
        {"167772155", -1, Direction::nearesteven, 23, 0xFFFFFF, 1, 0, 0, 1, 1, 0x4B800000},
        // 20.59375 and 100 are exact: nothing dropped in any direction.
        {"2059375", -5, Direction::up, 4, 0xA4C000, 0, 0, 0, 0, 0, 0x41A4C000},
        {"100", 0, Direction::jam, 6, 0xC80000, 0, 0, 0, 0, 0, 0x42C80000},
        // 1.17549435E-38 lies below 2^-126 and rounds up into it.
        {"117549435", -46, Direction::nearesteven, -127, 0x7FFFFF, 1, 1, 1, 1, 1, 0x00800000},
        // 3.4028236E38 rounds up to 2^128: overflow.
        {"34028236", 31, Direction::nearesteven, 127, 0xFFFFFF, 1, 0, 1, 1, 1, 0x7F800000},
        {"34028236", 31, Direction::towardzero, 127, 0xFFFFFF, 1, 0, 1, 0, 0, 0x7F7FFFFF},
    };
    for (const Case& c : cases) {
        auto d = roundexact<binary32>(decimal(false, c.digits, c.exponent), c.direction);
        std::string where = std::string(c.digits) + "E" + std::to_string(c.exponent) + " " +
                            std::to_string(static_cast<int>(c.direction));
        EXPECT_EQ(d.binade, c.binade) << where;
        EXPECT_EQ(d.kept, c.kept) << where;
        EXPECT_EQ(d.guard, c.guard) << where;
        EXPECT_EQ(d.round, c.round) << where;
        EXPECT_EQ(d.sticky, c.sticky) << where;
        EXPECT_EQ(d.roundup, c.roundup) << where;
        EXPECT_EQ(d.carry, c.carry) << where;
        EXPECT_EQ(d.bits, c.bits) << where;
    }
}

// 2^-150, half the smallest subnormal single, is 5^150 × 10^-150.
constexpr const char* kHalfSmallest = "700649232162408535461864791644958065640130970938257885878534"
                                      "141944895541342930300743319094181060791015625";

// Ties away from zero and 恒置1 have no processor mode: tables, both signs.
TEST(Rounding, TheBooksDirections) {
    struct Case {
        const char* digits;
        int exponent;
        Direction direction;
        std::uint32_t magnitude;
    };
    const Case cases[] = {
        {"16777219", 0, Direction::nearestaway, 0x4B800002},       // tie, odd: away as even
        {"16777221", 0, Direction::nearestaway, 0x4B800003},       // tie, even below: away
        {"16777221", 0, Direction::jam, 0x4B800003},               // dropped 1: last bit set
        {"16777219", 0, Direction::jam, 0x4B800001},               // last bit already 1
        {"16777218", 0, Direction::jam, 0x4B800001},               // exact: nothing forced
        {"1", -45, Direction::nearestaway, 0x00000001},            // 0.71 × 2^-149: up
        {kHalfSmallest, -150, Direction::nearestaway, 0x00000001}, // 2^-150: tie away
        {kHalfSmallest, -150, Direction::jam, 0x00000001},         // dropped: set
        {"7006492321624085", -61, Direction::nearestaway, 0},      // just below 2^-150
        {"5", -46, Direction::jam, 0x00000001},                    // 3.6 × 2^-149, odd kept
    };
    for (const Case& c : cases)
        for (bool negative : {false, true}) {
            auto d = roundexact<binary32>(decimal(negative, c.digits, c.exponent), c.direction);
            EXPECT_EQ(d.bits, c.magnitude | (negative ? 0x80000000u : 0u))
                << c.digits << "E" << c.exponent << (negative ? " negative" : "");
        }
}

// The processor rounds a double to a single in the direction set: every
// IEEE direction, results and exceptions alike.
TEST(Rounding, AgreesWithTheProcessor) {
    std::mt19937_64 random(20270104);
    const int saved = std::fegetround();
    for (Direction direction : alldirections) {
        if (!isieeedirection(direction))
            continue;
        for (int i = 0; i < 40000; ++i) {
            double value = sampledouble(random);
            if (random() & 1)
                value = -value;
            std::fesetround(fenvof(direction));
            std::feclearexcept(FE_ALL_EXCEPT);
            volatile double in = value;
            volatile float out = static_cast<float>(in);
            Exceptions want = processorraised();
            std::fesetround(saved);
            auto d = roundexact<binary32>(fromdouble(value), direction);
            ASSERT_EQ(d.bits, std::bit_cast<std::uint32_t>(float(out)))
                << std::hexfloat << value << " direction " << static_cast<int>(direction);
            EXPECT_EQ(d.raised, want) << std::hexfloat << value;
        }
    }
}

// glibc's strtod reads decimals in the direction set: the double too.
TEST(Rounding, AgreesWithStrtodInEveryDirection) {
    std::mt19937_64 random(7);
    const int saved = std::fegetround();
    for (Direction direction : alldirections) {
        if (!isieeedirection(direction))
            continue;
        for (int i = 0; i < 4000; ++i) {
            std::string digits = std::to_string(random() % 100000000000000000ull + 1);
            if (i % 3 == 0) // ties and their neighbours: 2^-1074 × odd, written exactly
                digits += "5";
            int exponent = static_cast<int>(random() % 660) - 340;
            bool negative = random() & 1;
            std::string text = (negative ? "-" : "") + digits + "e" + std::to_string(exponent);
            std::fesetround(fenvof(direction));
            double want = std::strtod(text.c_str(), nullptr);
            std::fesetround(saved);
            auto d = roundexact<binary64>(decimal(negative, digits, exponent), direction);
            ASSERT_EQ(d.bits, std::bit_cast<std::uint64_t>(want)) << text;
        }
    }
}

// The encoder keeps its fast path; on the decimals the benchmark types it
// gives what the one rounding of the value read gives.
TEST(Rounding, TheEncodersFastPathIsTheOneRounding) {
    using tessarin::testing::u16;
    std::vector<tessarin::testing::Decimal> typed = tessarin::testing::typedmix();
    for (const auto& more : tessarin::testing::twelve())
        typed.push_back(more);
    for (const auto& d : typed) {
        EncodeOutcome outcome = encodesingle({u16(d.sign), u16(d.mantissa), u16(d.exponent)});
        if (outcome.message)
            continue;
        ASSERT_EQ(outcome.single.bits(), roundexact<binary32>(exactrational(outcome.typed)).bits)
            << d.sign << d.mantissa << "E" << d.exponent;
    }
}
