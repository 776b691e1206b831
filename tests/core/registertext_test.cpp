// Registers, bytes and expected values as typed or copied: what they hold,
// or why they are refused.
#include "reading/expectedvalue.h"
#include "reading/registertext.h"
#include "texts.h"

#include <gtest/gtest.h>

using namespace tessarin;
using tessarin::testing::utf8;

TEST(RegisterText, AcceptedRegisters) {
    struct Case {
        std::u16string_view text;
        std::uint64_t bits;
        int bytes;
    } cases[] = {
        {u"4059 16457", 0x0FDB4049, 4},
        {u"4059, 16457", 0x0FDB4049, 4},
        {u"4059\r\n16457\r\n", 0x0FDB4049, 4}, // a column of a register table
        {u"\t4059;16457", 0x0FDB4049, 4},
        {u"4059、16457", 0x0FDB4049, 4},
        {u"４０５９，１６４５７", 0x0FDB4049, 4}, // full-width digits and comma
        {u"0x0FDB 0x4049", 0x0FDB4049, 4},
        {u"0XFDB 0x4049", 0x0FDB4049, 4},
        {u"0FDBh 4049H", 0x0FDB4049, 4},
        {u"0x0FDB 16457", 0x0FDB4049, 4}, // the two spellings mixed
        {u"\u200B4059 16457\uFEFF", 0x0FDB4049, 4},
        {u"0 65535", 0x0000FFFF, 4},
        {u"016457 00000", 0x40490000, 4}, // leading zeros
        {u"-9457 18752", 0xDB0F4940, 4},  // signed, as int16
        {u"-1 -32768", 0xFFFF8000, 4},
        {u"16393 8699 21572 11544", 0x400921FB54442D18, 8},
        {u"0x2D18 0x5444 0x21FB 0x4009", 0x2D18544421FB4009, 8},
    };
    for (const auto& c : cases) {
        RegisterReading reading = readregisters(c.text);
        ASSERT_TRUE(reading.contents) << utf8(c.text);
        EXPECT_EQ(reading.contents->bits, c.bits) << utf8(c.text);
        EXPECT_EQ(reading.contents->bytes, c.bytes) << utf8(c.text);
        EXPECT_EQ(reading.refusal, RegisterRefusal::none);
    }
}

TEST(RegisterText, RefusedRegistersSayWhy) {
    struct Case {
        std::u16string_view text;
        RegisterRefusal why;
        std::u16string_view item;
        std::size_t count;
    } cases[] = {
        {u"", RegisterRefusal::count, u"", 0},
        {u" ,\n", RegisterRefusal::count, u"", 0},
        {u"16457", RegisterRefusal::count, u"", 1},
        {u"1 2 3", RegisterRefusal::count, u"", 3},
        {u"1 2 3 4 5", RegisterRefusal::count, u"", 5},
        {u"70000 1", RegisterRefusal::beyondrange, u"70000", 2},
        {u"65536 1", RegisterRefusal::beyondrange, u"65536", 2},
        {u"1 0x10000", RegisterRefusal::beyondrange, u"0x10000", 2},
        {u"1 99999999999999999999999", RegisterRefusal::beyondrange, u"99999999999999999999999", 2},
        {u"-32769 1", RegisterRefusal::beyondrange, u"-32769", 2},
        {u"abc 1", RegisterRefusal::notanitem, u"abc", 2},
        {u"0FDB 4049", RegisterRefusal::notanitem, u"0FDB", 2}, // hex needs its 0x or h
        {u"0x 1", RegisterRefusal::notanitem, u"0x", 2},
        {u"1.5 2", RegisterRefusal::notanitem, u"1.5", 2},
        {u"+1 2", RegisterRefusal::notanitem, u"+1", 2},
        {u"-0 2", RegisterRefusal::notanitem, u"-0", 2},
        {u"1 2 x", RegisterRefusal::notanitem, u"x", 3}, // the item before the count
        {u"h 1", RegisterRefusal::notanitem, u"h", 2},
    };
    for (const auto& c : cases) {
        RegisterReading reading = readregisters(c.text);
        EXPECT_FALSE(reading.contents) << utf8(c.text);
        EXPECT_EQ(reading.refusal, c.why) << utf8(c.text);
        EXPECT_EQ(reading.item, c.item) << utf8(c.text);
        EXPECT_EQ(reading.count, c.count) << utf8(c.text);
    }
}

TEST(RegisterText, Bytes) {
    struct Case {
        std::u16string_view text;
        std::uint64_t bits;
        int bytes;
    } cases[] = {
        {u"40 49 0F DB", 0x40490FDB, 4},
        {u"40 49 f db", 0x40490FDB, 4},
        {u"{ 0x40, 0x49, 0x0F, 0xDB }", 0x40490FDB, 4}, // a C array
        {u"{0xDB,0x0F,0x49,0x40}", 0xDB0F4940, 4},
        {u"40490FDB", 0x40490FDB, 4},
        {u"0x40490FDB", 0x40490FDB, 4},
        {u"4049 0FDB", 0x40490FDB, 4},
        {u"Ｄ０ ０Ｆ ４９ ４０", 0xD00F4940, 4},
        {u"18 2D 44 54 FB 21 09 40", 0x182D4454FB210940, 8},
        {u"400921FB54442D18", 0x400921FB54442D18, 8},
    };
    for (const auto& c : cases) {
        RegisterReading reading = readbytes(c.text);
        ASSERT_TRUE(reading.contents) << utf8(c.text);
        EXPECT_EQ(reading.contents->bits, c.bits) << utf8(c.text);
        EXPECT_EQ(reading.contents->bytes, c.bytes) << utf8(c.text);
    }
    struct Refusal {
        std::u16string_view text;
        RegisterRefusal why;
        std::u16string_view item;
        std::size_t count;
    } refusals[] = {
        {u"40 49 0F", RegisterRefusal::count, u"", 3},
        {u"40 49 0F DB 00", RegisterRefusal::count, u"", 5},
        {u"400921FB54442D", RegisterRefusal::count, u"", 7},
        {u"", RegisterRefusal::count, u"", 0},
        {u"40 49 0F DG", RegisterRefusal::notanitem, u"DG", 4},
        {u"404 9 0F DB", RegisterRefusal::notanitem, u"404", 4}, // three digits: no byte
        {u"0x 49 0F DB", RegisterRefusal::notanitem, u"0x", 4},
        {u"-40 49 0F DB", RegisterRefusal::notanitem, u"-40", 4},
    };
    for (const auto& c : refusals) {
        RegisterReading reading = readbytes(c.text);
        EXPECT_FALSE(reading.contents) << utf8(c.text);
        EXPECT_EQ(reading.refusal, c.why) << utf8(c.text);
        EXPECT_EQ(reading.item, c.item) << utf8(c.text);
        EXPECT_EQ(reading.count, c.count) << utf8(c.text);
    }
}

TEST(ExpectedValueText, NumbersRangesAndApproximations) {
    struct Case {
        std::u16string_view text;
        double low, high;
    } cases[] = {
        {u"230", 230, 230},
        {u" +230 ", 230, 230},
        {u"-5", -5, -5},
        {u"−5", -5, -5}, // U+2212
        {u"3.14", 3.14, 3.14},
        {u".5", 0.5, 0.5},
        {u"5.", 5, 5},
        {u"1e3", 1000, 1000},
        {u"2.5E-3", 0.0025, 0.0025},
        {u"３．１４", 3.14, 3.14},
        {u"约 3.14", 3.14, 3.14},
        {u"约3.14", 3.14, 3.14},
        {u"大约 230", 230, 230},
        {u"≈3.14", 3.14, 3.14},
        {u"~3.14", 3.14, 3.14},
        {u"200–250", 200, 250}, // en dash
        {u"200-250", 200, 250},
        {u"200 — 250", 200, 250},
        {u"200~250", 200, 250},
        {u"200～250", 200, 250},
        {u"200至250", 200, 250},
        {u"200 到 250", 200, 250},
        {u"250-200", 200, 250}, // either order
        {u"-10 - -5", -10, -5},
        {u"-10--5", -10, -5},
        {u"-5-5", -5, 5},
        {u"1e-3-2e-3", 0.001, 0.002},
        {u"约 200–250", 200, 250},
        {u"\u200E230", 230, 230},
    };
    for (const auto& c : cases) {
        auto expected = readexpected(c.text);
        ASSERT_TRUE(expected) << utf8(c.text);
        EXPECT_EQ(*expected, (ExpectedValue{c.low, c.high})) << utf8(c.text);
    }
}

TEST(ExpectedValueText, Refusals) {
    for (std::u16string_view text :
         {u"",     u"   ",  u"约",          u"abc",   u"3.14.1", u"1e",     u"e5",       u".",
          u"-",    u"+-3",  u"--3",         u"1e999", u"-1e999", u"inf",    u"nan",      u"0x10",
          u"200–", u"–250", u"200–250–300", u"3,14",  u"1 000",  u"3.14约", u"200 - abc"})
        EXPECT_FALSE(readexpected(text)) << utf8(text);
}
