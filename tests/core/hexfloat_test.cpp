// Hexadecimal floats in numval and in the mantissa of the decimal form: read
// exactly, rounded once. Expected values are the compiler's own hex literals
// or an independent rounding of the exact value, not the C library's reader,
// which misrounds some such texts (glibc's strtof, the Windows runtime's strtod).
#include "conversion/conversion.h"
#include "numbers/primitives.h"
#include "oracle.h"
#include "texts.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <string>

using namespace tessarin;
using tessarin::testing::bitstext;
using tessarin::testing::u16;
using tessarin::testing::utf8;

namespace {

std::string encoded(const std::string& mantissa, const std::string& exponent = "0") {
    auto outcome = encodesingle({u"+", u16(mantissa), u16(exponent)});
    return outcome.message ? utf8(outcome.message->prompt()) : utf8(outcome.bits());
}

std::string bitsof(float value) {
    return bitstext(std::bit_cast<std::uint32_t>(value));
}

// whole × 2^q rounded to a single, to nearest, ties to even; none beyond range.
std::optional<float> roundedsingle(unsigned __int128 whole, int q) {
    int length = 128;
    while (!(whole >> (length - 1) & 1))
        --length;
    int leading = length - 1 + q;
    int shift = leading >= -126 ? length - 24 : -149 - q; // drops the bits below the last kept
    unsigned __int128 kept = whole;
    if (shift > 0) { // below 128: the texts here have at most 68 bits
        unsigned __int128 one = 1;
        kept = whole >> shift;
        unsigned __int128 rest = whole & ((one << shift) - 1), half = one << (shift - 1);
        if (rest > half || (rest == half && (kept & 1)))
            ++kept;
    } else {
        kept <<= -shift;
        shift = 0;
    }
    float value = std::ldexp(static_cast<float>(kept), q + shift);
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

} // namespace

TEST(HexFloat, NumvalReadsTheExactValueRoundedOnce) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"0x1.921fb6p+1", 0x1.921fb6p+1},
        {"0X1P-1", 0.5},
        {"0xA", 10},
        {"0x.8", 0.5},
        {"0x1.", 1},
        {"-0x1.8p1", -3},
        {"  +0x10p-4", 1},
        {"0xffffFFFF", 4294967295.0},
        {"0x1p-1074", 0x1p-1074},                     // smallest subnormal double
        {"0x1p-1075", 0},                             // a tie, to even
        {"0x1.0000000000000000001p-1075", 0x1p-1074}, // just past the tie
        {"0x1.fffffffffffff7ffffp1023", std::numeric_limits<double>::max()},
        {"0x1p-99999999999", 0},
        {"0x0p99999999999", 0},
        {"0x1p", 1}, // a p without digits ends the number
        {"0x1p+", 1},
        {"0x1e3", 0x1e3}, // e is a hex digit, not an exponent letter
        {"0x1.8p1z", 3},
    };
    for (auto [text, value] : cases)
        EXPECT_EQ(numval(u16(text)), value) << text;
    EXPECT_TRUE(std::signbit(numval(u"-0x0p0")));
    for (auto text : {"0x1p1024", "0x1.fffffffffffff8p1023", "-0x1p99999999999", "0x1p1100"})
        EXPECT_THROW(numval(u16(text)), Failure) << text;
}

TEST(HexFloat, ZeroNotFollowedByXReadsAsBefore) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"0", 0},    {"0x", 0},   {"0xg", 0}, {"0x.p1", 0}, {"0 x1", 0},    {"0b1", 0},
        {"012", 12}, {"00x1", 0}, {"1x5", 1}, {"x1", 0},    {"0.5x1", 0.5}, {"0e5", 0},
    };
    for (auto [text, value] : cases)
        EXPECT_EQ(numval(u16(text)), value) << text;
}

TEST(HexFloat, MantissaRoundsOnceToSingle) {
    const char* texts[] = {
        "0x1.921fb6p+1",
        "0x1.000001p0",                  // a tie between singles, to even
        "0x1.00000100000000000000001p0", // past the tie only in the 100th bit
        "0x1.000001000000000000000000000000000000000000000000000000000000000000001p0",
        "0x1.0000010000000001p0", // a double would keep 1 + 2^-24 and tie to 1
        "0x1p-149",
        "0x1p-150", // a tie with zero, to even
        "0x1.000002p-150",
        "0x1.fffffep127",
        "0x1.fffffefffffffffffp127",
        "-0x1.4p-140",
        "0xABCDEF.123456789ABCDEFp-30",
    };
    for (const char* text : texts)
        EXPECT_EQ(encoded(text), bitsof(std::strtof(text, nullptr))) << text;

    // Long hex floats near halfway points, across the single's range, against
    // an independent rounding of their exact value (glibc's strtof misrounds
    // some subnormal hex texts).
    std::mt19937_64 random(20261222);
    for (int i = 0; i < 5000; ++i) {
        std::uint64_t top = random() >> 40 | 0x800000;
        std::uint64_t middle = random() % 2 ? 0x8000000000 : random() & 0xFFFFFFFFFF;
        unsigned last = static_cast<unsigned>(random() % 3);
        int power = static_cast<int>(random() % 300) - 170;
        char text[96];
        std::snprintf(text, sizeof text, "0x%06llx.%010llx%xp%d",
                      static_cast<unsigned long long>(top), static_cast<unsigned long long>(middle),
                      last, power);
        unsigned __int128 whole = (static_cast<unsigned __int128>(top) << 44) | middle << 4 | last;
        auto expected = roundedsingle(whole, power - 44);
        if (!expected)
            EXPECT_EQ(encoded(text), utf8(msgUnknown.prompt())) << text;
        else
            EXPECT_EQ(encoded(text), bitsof(*expected)) << text;
    }
}

TEST(HexFloat, ExponentFieldScalesExactly) {
    EXPECT_EQ(encoded("0x1p-1", "1"), bitsof(5));
    EXPECT_EQ(encoded("0x1.8p-2", "2"), bitsof(37.5));
    EXPECT_EQ(encoded("0xAp-1", "-1"), bitsof(0.5));
    // 1 + 2^-24 (a tie on its own) times 10: 10 + 0.625 ulp rounds up.
    EXPECT_EQ(encoded("0x1.000001p0", "1"), bitsof(std::nextafter(10.0f, 11.0f)));
    // 2^-200 × 10^40 is about 6.2e-21; through a double the power of ten alone rounds.
    EXPECT_EQ(encoded("0x1p-200", "40"),
              bitsof(std::strtof("6.22301527786114170714406405378e-21", nullptr)));
    EXPECT_EQ(encoded("0x1p-1100", "300"),
              bitsof(std::strtof("7.3621518290228626754368661771449651e-32", nullptr)));
    EXPECT_EQ(encoded("0x1p128", "0"), utf8(msgUnknown.prompt()));
    EXPECT_EQ(encoded("0x1p128", "-1"),
              bitsof(std::strtof("3.4028236692093846346337460743177e37", nullptr)));
    EXPECT_EQ(encoded("0x1p1024", "-300"), utf8(msgUnknown.prompt())); // beyond a double, as typed
    EXPECT_EQ(encoded("0x1p-5000", "300"), bitsof(0));
}

TEST(HexFloat, HandlesHugeTexts) {
    const Text zeros(1 << 20, u'0');
    EXPECT_THROW(numval(u"0x" + Text(1 << 20, u'f')), Failure);
    EXPECT_EQ(numval(u"0x0." + zeros + u"1"), 0);
    EXPECT_EQ(numval(u"0x" + zeros + u"1p-4"), 0.0625);
    // A nonzero digit far past the kept ones still breaks a tie between singles.
    EXPECT_EQ(encoded("0x1.000001" + std::string(1 << 20, '0') + "1"),
              bitsof(std::nextafter(1.0f, 2.0f)));
    EXPECT_EQ(encoded("0x1.000001" + std::string(1 << 20, '0')), bitsof(1.0f));
    EXPECT_EQ(encoded("0x1" + std::string(1 << 20, '0') + "p-4194304"), bitsof(1.0f));
}
