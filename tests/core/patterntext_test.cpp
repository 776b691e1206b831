// Clipboard texts to a whole pattern, or a refusal.
#include "patterntext.h"
#include "texts.h"

#include <gtest/gtest.h>

using namespace tessarin;
using tessarin::testing::utf8;

TEST(PatternText, AcceptedSpellings) {
    struct Case {
        std::u16string_view text;
        ByteOrder order;
        std::uint32_t bits;
    } cases[] = {
        {u"01000000010010010000111111010000", ByteOrder::written, 0x40490FD0},
        {u"0 10000000 10010010000111111010000", ByteOrder::written, 0x40490FD0},
        {u"0100_0000_0100_1001_0000_1111_1101_0000", ByteOrder::written, 0x40490FD0},
        {u"0x40490FD0", ByteOrder::written, 0x40490FD0},
        {u"0X40490fd0", ByteOrder::written, 0x40490FD0},
        {u"40490fd0", ByteOrder::written, 0x40490FD0},
        {u"40490FD0H", ByteOrder::written, 0x40490FD0},
        {u"40490fd0h", ByteOrder::written, 0x40490FD0},
        {u"40 49 0F D0", ByteOrder::written, 0x40490FD0},
        {u"0x4049_0FD0", ByteOrder::written, 0x40490FD0},
        {u"  0x40490FD0\r\n", ByteOrder::written, 0x40490FD0}, // a copied line
        {u"\t4049 0fd0 h", ByteOrder::written, 0x40490FD0},
        {u"０ｘ４０４９０ＦＤ０", ByteOrder::written, 0x40490FD0}, // full-width
        {u"４０４９０ｆｄ０Ｈ", ByteOrder::written, 0x40490FD0},
        {u"０　１０００００００　１００１００１００００１１１１１１０１００００",
         ByteOrder::written, 0x40490FD0},
        {u"00000000", ByteOrder::written, 0}, // eight digits: hex
        {u"11111111", ByteOrder::written, 0x11111111},
        {u"FFFFFFFF", ByteOrder::written, 0xFFFFFFFF},
        {u"D0 0F 49 40", ByteOrder::memory, 0x40490FD0},
        {u"d00f4940", ByteOrder::memory, 0x40490FD0},
        {u"0xD00F4940", ByteOrder::memory, 0x40490FD0},
        {u"D00F4940h", ByteOrder::memory, 0x40490FD0},
        {u"11010000 00001111 01001001 01000000", ByteOrder::memory, 0x40490FD0},
        {u"Ｄ０ ０Ｆ ４９ ４０", ByteOrder::memory, 0x40490FD0},
        {u"00 00 80 3F", ByteOrder::memory, 0x3F800000},
        {u"40490FD0", ByteOrder::memory, 0xD00F4940},
    };
    for (auto c : cases)
        EXPECT_EQ(readpattern(c.text, c.order), c.bits) << utf8(c.text);
}

TEST(PatternText, Refusals) {
    const std::u16string_view texts[] = {
        u"",
        u"   ",
        u"0100000001001001000011111101000",   // 31 binary digits
        u"010000000100100100001111110100001", // 33
        u"40490FD",                           // 7 hex digits
        u"40490FD00",                         // 9
        u"0x",
        u"0x40490FD",
        u"0x40490FD0h", // a prefix and a suffix
        u"h",
        u"0x 01000000010010010000111111010000", // binary digits after 0x
        u"40490FG0",
        u"0b01000000010010010000111111010000",
        u"40,49,0F,D0",
        u"+3.14159",
        u"3.14159",
        u"0100000001001001000011111101000２", // a 2 among binary digits
        u"40490FD0\n40490FD0",                // two patterns
        u"4049-0FD0",
    };
    for (auto text : texts)
        for (auto order : {ByteOrder::written, ByteOrder::memory})
            EXPECT_EQ(readpattern(text, order), std::nullopt) << utf8(text);
}

TEST(PatternText, MessagesSayWhatWasExpected) {
    for (const Message& m : {msgPatternPaste, msgBytesPaste}) {
        EXPECT_EQ(m.title(), u"错误");
        EXPECT_NE(utf8(m.prompt()).find("十六进制"), std::string::npos);
    }
    EXPECT_NE(utf8(msgPatternPaste.prompt()).find("32 位二进制"), std::string::npos);
    EXPECT_NE(utf8(msgBytesPaste.prompt()).find("小端"), std::string::npos);
}
