// The pattern value: its fields, its kinds, its digits and its neighbours.
#include "formats/single.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace tessarin;

TEST(Single, ReadsTheThreeFieldsOrNothing) {
    EXPECT_EQ(Single::fromfields(u"0", u"10000000", u"10010010000111111010000"),
              Single(0x40490FD0));
    EXPECT_EQ(Single::fromfields(u"1", u"１００００００１",
                                 u"０００００００００００００００００００００００"),
              Single(0xC0800000)); // full-width digits, as an input method types them
    const std::u16string_view refused[][3] = {
        {u"", u"10000000", u"10010010000111111010000"},   // no sign bit
        {u"１", u"10000001", u"00000000000000000000000"}, // the sign bit as the decoder reads it
        {u"0", u"1000000", u"10010010000111111010000"},   // seven exponent bits
        {u"0", u"10000000", u"1001001000011111101000"},   // 22 fraction bits
        {u"2", u"10000000", u"10010010000111111010000"},  // no binary digit
        {u"0", u"1000000a", u"10010010000111111010000"},
        {u"0", u"10000000", u"1001001000011111101000 "},
    };
    for (const auto& fields : refused)
        EXPECT_FALSE(Single::fromfields(fields[0], fields[1], fields[2]));
}

TEST(Single, DigitsAndFieldsMatchTheBits) {
    Single::Digits d = Single(0x40490FD0).digits();
    EXPECT_EQ(d.text(), u"01000000010010010000111111010000");
    EXPECT_EQ(d.signbit(), u"0");
    EXPECT_EQ(d.exponentbits(), u"10000000");
    EXPECT_EQ(d.fractionbits(), u"10010010000111111010000");
    EXPECT_EQ(Single::fromfields(d.signbit(), d.exponentbits(), d.fractionbits()),
              Single(0x40490FD0));
}

TEST(Single, KindsAndMagnitudes) {
    struct Case {
        std::uint32_t bits;
        SingleKind kind;
    } cases[] = {
        {0x00000000, SingleKind::zero},      {0x80000000, SingleKind::zero},
        {0x00000001, SingleKind::subnormal}, {0x807FFFFF, SingleKind::subnormal},
        {0x00800000, SingleKind::normal},    {0x7F7FFFFF, SingleKind::normal},
        {0x7F800000, SingleKind::infinity},  {0xFF800000, SingleKind::infinity},
        {0x7F800001, SingleKind::nan},       {0xFFC00000, SingleKind::nan},
    };
    for (auto [bits, kind] : cases) {
        Single s(bits);
        EXPECT_EQ(s.kind(), kind) << std::hex << bits;
        if (s.isfinite()) { // significand × 2^power is the value itself
            EXPECT_EQ(std::ldexp(double(s.significand()), s.power()), std::fabs(s.value()))
                << std::hex << bits;
        }
    }
}

// nextUp and nextDown at every boundary, checked against the C library's nextafter.
TEST(Single, StepsToTheNeighbours) {
    const std::uint32_t boundaries[] = {
        0x00000000, 0x80000000, 0x00000001, 0x80000001, 0x007FFFFF, 0x807FFFFF, 0x00800000,
        0x80800000, 0x3F7FFFFF, 0x3F800000, 0xBF800000, 0x40490FDB, 0x7F7FFFFF, 0xFF7FFFFF,
    };
    const float inf = std::numeric_limits<float>::infinity();
    for (std::uint32_t bits : boundaries) {
        Single s(bits);
        ASSERT_TRUE(s.nextup() && s.nextdown()) << std::hex << bits;
        EXPECT_EQ(s.nextup()->value(), std::nextafter(s.value(), inf)) << std::hex << bits;
        EXPECT_EQ(s.nextdown()->value(), std::nextafter(s.value(), -inf)) << std::hex << bits;
    }
    // Up from either zero is the smallest subnormal; the largest finite steps to infinity.
    EXPECT_EQ(Single(0x80000000).nextup(), Single(0x00000001));
    EXPECT_EQ(Single(0x80000001).nextup(), Single(0x80000000)); // to -0, keeping the sign
    EXPECT_EQ(Single(0x00000000).nextdown(), Single(0x80000001));
    EXPECT_EQ(Single(0x7F7FFFFF).nextup(), Single(0x7F800000));
    EXPECT_EQ(Single(0xFF7FFFFF).nextdown(), Single(0xFF800000));
    EXPECT_EQ(Single(0xFF800000).nextup(), Single(0xFF7FFFFF));
    EXPECT_FALSE(Single(0x7F800000).nextup());
    EXPECT_FALSE(Single(0xFF800000).nextdown());
    for (std::uint32_t nan : {0x7FC00000u, 0x7F800001u, 0xFFFFFFFFu})
        EXPECT_FALSE(Single(nan).nextup() || Single(nan).nextdown());
}
