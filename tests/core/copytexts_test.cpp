// The copy texts, the C literals read back by the C library.
#include "conversion/patterntext.h"
#include "details/copytexts.h"
#include "texts.h"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace tessarin;
using tessarin::testing::utf8;

TEST(CopyTexts, Spellings) {
    struct Case {
        std::uint32_t bits;
        std::u16string_view hexfloat, decimal, bytes, array, high, low;
    } cases[] = {
        {0x40490FDB, u"0x1.921fb6p+1f", u"3.1415927f", u"DB 0F 49 40",
         u"{ 0xDB, 0x0F, 0x49, 0x40 }", u"0x4049 0x0FDB", u"0x0FDB 0x4049"},
        {0x4B800000, u"0x1.000000p+24f", u"16777216.0f", u"00 00 80 4B",
         u"{ 0x00, 0x00, 0x80, 0x4B }", u"0x4B80 0x0000", u"0x0000 0x4B80"},
        {0xC0200000, u"-0x1.400000p+1f", u"-2.5f", u"00 00 20 C0", u"{ 0x00, 0x00, 0x20, 0xC0 }",
         u"0xC020 0x0000", u"0x0000 0xC020"},
        {0x00000001, u"0x0.000002p-126f", u"1e-45f", u"01 00 00 00", u"{ 0x01, 0x00, 0x00, 0x00 }",
         u"0x0000 0x0001", u"0x0001 0x0000"},
        {0x80000000, u"-0x0p+0f", u"-0.0f", u"00 00 00 80", u"{ 0x00, 0x00, 0x00, 0x80 }",
         u"0x8000 0x0000", u"0x0000 0x8000"},
        {0x7F7FFFFF, u"0x1.fffffep+127f", u"3.4028235e+38f", u"FF FF 7F 7F",
         u"{ 0xFF, 0xFF, 0x7F, 0x7F }", u"0x7F7F 0xFFFF", u"0xFFFF 0x7F7F"},
        // no C literal spells an infinity or a NaN; their bytes and words still copy
        {0x7F800000, u"", u"", u"00 00 80 7F", u"{ 0x00, 0x00, 0x80, 0x7F }", u"0x7F80 0x0000",
         u"0x0000 0x7F80"},
        {0xFFC00001, u"", u"", u"01 00 C0 FF", u"{ 0x01, 0x00, 0xC0, 0xFF }", u"0xFFC0 0x0001",
         u"0x0001 0xFFC0"},
    };
    for (const auto& c : cases) {
        Single s(c.bits);
        EXPECT_EQ(hexfloatliteral(s), c.hexfloat) << utf8(hexfloatliteral(s));
        EXPECT_EQ(decimalliteral(s), c.decimal) << utf8(decimalliteral(s));
        EXPECT_EQ(memorybytes(s), c.bytes) << utf8(memorybytes(s));
        EXPECT_EQ(bytearray(s), c.array) << utf8(bytearray(s));
        EXPECT_EQ(registerwords(s, RegisterOrder::bigendian), c.high);
        EXPECT_EQ(registerwords(s, RegisterOrder::wordswapped), c.low);
    }
}

// Each literal is a C floating constant of type float (an f after a point,
// an exponent or a binary exponent) that reads back to the same single,
// the sign of zero too.
TEST(CopyTexts, LiteralsReadBack) {
    constexpr std::uint64_t kStride = 4099;
    for (std::uint64_t p = 0; p < (1ull << 32); p += kStride) {
        Single s(static_cast<std::uint32_t>(p));
        if (!s.isfinite())
            continue;
        for (const Text& literal : {hexfloatliteral(s), decimalliteral(s)}) {
            std::string text = utf8(literal);
            ASSERT_FALSE(text.empty());
            ASSERT_EQ(text.back(), 'f') << text;
            text.pop_back();
            EXPECT_NE(text.find_first_of(".ep"), std::string::npos) << text;
            float back = std::strtof(text.c_str(), nullptr);
            EXPECT_EQ(std::bit_cast<std::uint32_t>(back), s.bits()) << text;
        }
    }
}

// The four orders of field devices, as hex registers and as two decimals.
TEST(CopyTexts, RegistersInEachOrder) {
    struct Case {
        RegisterOrder order;
        std::u16string_view hex, decimals;
    } cases[] = {
        {RegisterOrder::bigendian, u"0x4049 0x0FDB", u"16457, 4059"},
        {RegisterOrder::wordswapped, u"0x0FDB 0x4049", u"4059, 16457"},
        {RegisterOrder::byteswapped, u"0x4940 0xDB0F", u"18752, 56079"},
        {RegisterOrder::littleendian, u"0xDB0F 0x4940", u"56079, 18752"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(registerwords(Single(0x40490FDB), c.order), c.hex);
        EXPECT_EQ(registerdecimals(Single(0x40490FDB), c.order), c.decimals);
    }
    EXPECT_EQ(registerdecimals(Single(0x80000000), RegisterOrder::byteswapped), u"128, 0");
}

// Whatever one order copies, the same order pastes back, in both spellings;
// another order reads other bytes (unless they happen to coincide).
TEST(CopyTexts, EveryOrderPastesBack) {
    for (std::uint64_t p = 0; p < (1ull << 32); p += 4099) {
        Single s(static_cast<std::uint32_t>(p));
        for (RegisterOrder order : allregisterorders) {
            for (const Text& copied : {registerwords(s, order), registerdecimals(s, order)}) {
                ASSERT_EQ(readpattern(copied, order), s) << utf8(copied);
                for (RegisterOrder other : allregisterorders) {
                    if (arranged(s.bits(), other) != arranged(s.bits(), order)) {
                        ASSERT_NE(readpattern(copied, other), s) << utf8(copied);
                    }
                }
            }
        }
    }
}
