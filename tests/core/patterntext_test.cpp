// Clipboard texts to a whole pattern, or a refusal.
#include "conversion/messages.h"
#include "conversion/patterntext.h"
#include "texts.h"

#include <gtest/gtest.h>

using namespace tessarin;
using tessarin::testing::utf8;

namespace {

// What the three paste items read: the pattern as written, the memory bytes
// (no order given) and the word-swapped registers.
using PasteItem = std::optional<RegisterOrder>;
constexpr PasteItem kMemory = std::nullopt;
constexpr PasteItem kPasteItems[] = {RegisterOrder::bigendian, kMemory, RegisterOrder::wordswapped};

std::optional<Single> pasted(std::u16string_view text, PasteItem item) {
    return item ? readpattern(text, *item) : readmemorybytes(text);
}

} // namespace

TEST(PatternText, AcceptedSpellings) {
    struct Case {
        std::u16string_view text;
        PasteItem order;
        std::uint32_t bits;
    } cases[] = {
        {u"01000000010010010000111111010000", RegisterOrder::bigendian, 0x40490FD0},
        {u"0 10000000 10010010000111111010000", RegisterOrder::bigendian, 0x40490FD0},
        {u"0100_0000_0100_1001_0000_1111_1101_0000", RegisterOrder::bigendian, 0x40490FD0},
        {u"0x40490FD0", RegisterOrder::bigendian, 0x40490FD0},
        {u"0X40490fd0", RegisterOrder::bigendian, 0x40490FD0},
        {u"40490fd0", RegisterOrder::bigendian, 0x40490FD0},
        {u"40490FD0H", RegisterOrder::bigendian, 0x40490FD0},
        {u"40490fd0h", RegisterOrder::bigendian, 0x40490FD0},
        {u"40 49 0F D0", RegisterOrder::bigendian, 0x40490FD0},
        {u"0x4049_0FD0", RegisterOrder::bigendian, 0x40490FD0},
        {u"  0x40490FD0\r\n", RegisterOrder::bigendian, 0x40490FD0}, // a copied line
        {u"\t4049 0fd0 h", RegisterOrder::bigendian, 0x40490FD0},
        {u"０ｘ４０４９０ＦＤ０", RegisterOrder::bigendian, 0x40490FD0}, // full-width
        {u"４０４９０ｆｄ０Ｈ", RegisterOrder::bigendian, 0x40490FD0},
        {u"０　１０００００００　１００１００１００００１１１１１１０１００００",
         RegisterOrder::bigendian, 0x40490FD0},
        {u"00000000", RegisterOrder::bigendian, 0}, // eight digits: hex
        {u"11111111", RegisterOrder::bigendian, 0x11111111},
        {u"FFFFFFFF", RegisterOrder::bigendian, 0xFFFFFFFF},
        {u"D0 0F 49 40", kMemory, 0x40490FD0},
        {u"d00f4940", kMemory, 0x40490FD0},
        {u"0xD00F4940", kMemory, 0x40490FD0},
        {u"D00F4940h", kMemory, 0x40490FD0},
        {u"11010000 00001111 01001001 01000000", kMemory, 0x40490FD0},
        {u"Ｄ０ ０Ｆ ４９ ４０", kMemory, 0x40490FD0},
        {u"00 00 80 3F", kMemory, 0x3F800000},
        {u"40490FD0", kMemory, 0xD00F4940},
        // groups joined by a full-width underscore, invisible characters dropped
        {u"4049＿0FD0", RegisterOrder::bigendian, 0x40490FD0},
        {u"\u200B0x4049\u200D0FD0\uFEFF", RegisterOrder::bigendian, 0x40490FD0},
        {u"0\u200Bx40490FD0", RegisterOrder::bigendian, 0x40490FD0},
        {u"4049 _ 0FD0", RegisterOrder::bigendian, 0x40490FD0},
        {u"4049\u2009\u20090FD0\u00A0", RegisterOrder::bigendian,
         0x40490FD0},                                           // thin, no-break spaces
        {u"0x 40490FD0", RegisterOrder::bigendian, 0x40490FD0}, // 0x and h stand as groups
        {u"40490FD0_h", RegisterOrder::bigendian, 0x40490FD0},
        // two registers, high word first
        {u"0x4049 0x0FD0", RegisterOrder::bigendian, 0x40490FD0},
        {u"0X4049_0x0fd0", RegisterOrder::bigendian, 0x40490FD0},
        {u"0x4049 0xFD0", RegisterOrder::bigendian, 0x40490FD0},
        {u"0x0 0x1", RegisterOrder::bigendian, 0x00000001},
        {u"０ｘ４０４９　０ｘ０ＦＤ０", RegisterOrder::bigendian, 0x40490FD0},
        {u"16457, 4048", RegisterOrder::bigendian, 0x40490FD0},
        {u"16457,4048", RegisterOrder::bigendian, 0x40490FD0},
        {u" 16457 ,\t04048\r\n", RegisterOrder::bigendian, 0x40490FD0},
        {u"24687\n, 61218", RegisterOrder::bigendian, 0x606FEF22}, // two rows of a register table
        {u"16457,\r\n4048", RegisterOrder::bigendian, 0x40490FD0},
        {u"１６４５７，４０４８", RegisterOrder::bigendian, 0x40490FD0}, // full-width comma
        {u"65535, 65535", RegisterOrder::bigendian, 0xFFFFFFFF},
        {u"0, 0", RegisterOrder::bigendian, 0},
        // word-swapped: any form, low word first
        {u"0x0FD0 0x4049", RegisterOrder::wordswapped, 0x40490FD0},
        {u"4048, 16457", RegisterOrder::wordswapped, 0x40490FD0},
        {u"0FD0 4049", RegisterOrder::wordswapped, 0x40490FD0},
        {u"0x0FD04049", RegisterOrder::wordswapped, 0x40490FD0},
    };
    for (auto c : cases)
        EXPECT_EQ(pasted(c.text, c.order), Single(c.bits)) << utf8(c.text);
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
        for (PasteItem item : kPasteItems)
            EXPECT_EQ(pasted(text, item), std::nullopt) << utf8(text);
}

// One step off an accepted form: separators at either end, doubled or inside
// the 0x, and registers out of range or out of shape.
TEST(PatternText, NearMisses) {
    const std::u16string_view texts[] = {
        u"_40490FD0",
        u"40490FD0_",
        u"__40490FD0",
        u" _40490FD0",
        u"40490FD0_ ",
        u"4049__0FD0",
        u"4049_ _0FD0",
        u"4049＿＿0FD0",
        u"0 x40490FD0",
        u"0_x40490FD0",
        u"0　x40490FD0",
        u"0＿x40490FD0",
        u"_0100 0000 0100 1001 0000 1111 1101 0000",
        u"0100 0000 0100 1001 0000 1111 1101 0000_",
        u"0x40490FD0__h",
        u"0x4049 0 x0FD0", // split second prefix
        u"0x4049_0_x0FD0",
        u"0x40490x0FD0", // no separator between the registers
        u"_0x4049 0x0FD0",
        u"0x4049 0x0FD0_",
        u"0x4049 0x0FD0 h",
        u"0x 0x0FD0", // a register without digits
        u"0x4049 0x",
        u"0x04049 0x0FD0",    // five hex digits
        u"0x4049 0x0FD0 0x1", // three registers
        u"0x4049 0FD0 0x1",
        u"0x4049\n0x0FD0", // a line break is no blank
        u"16457, 65536",   // beyond a 16-bit word
        u"65536, 0",
        u"016457, 4048", // six digits
        u"16457,",
        u", 4048",
        u"16457, 4048, 1",
        u"16457,,4048",
        u"16457 4048", // decimals need the comma
        u"16_457, 4048",
        u"16457_, 4048",
        u"-16457, 4048",
        u"+16457, 4048",
        u"0x4049, 0x0FD0",
        u"4049, 0FD0",
        u"16457.0, 4048",
    };
    for (auto text : texts)
        for (PasteItem item : kPasteItems)
            EXPECT_EQ(pasted(text, item), std::nullopt) << utf8(text);
}

// Registers are words, not bytes: the memory order refuses them.
TEST(PatternText, MemoryOrderReadsNoRegisters) {
    for (std::u16string_view text : {u"0x4049 0x0FD0", u"16457, 4048"}) {
        EXPECT_EQ(readmemorybytes(text), std::nullopt) << utf8(text);
        EXPECT_EQ(readpattern(text, RegisterOrder::wordswapped), Single(0x0FD04049)) << utf8(text);
    }
}

TEST(PatternText, MessagesSayWhatWasExpected) {
    for (const Message& m : {msgPatternPaste, msgBytesPaste, msgSwappedRegistersPaste}) {
        EXPECT_EQ(m.title(), u"错误");
        EXPECT_NE(utf8(m.prompt()).find("十六进制"), std::string::npos);
    }
    EXPECT_NE(utf8(msgPatternPaste.prompt()).find("32 位二进制"), std::string::npos);
    EXPECT_NE(utf8(msgBytesPaste.prompt()).find("小端"), std::string::npos);
    for (const Message& m : {msgPatternPaste, msgSwappedRegistersPaste})
        EXPECT_NE(utf8(m.prompt()).find("16 位寄存器"), std::string::npos);
    EXPECT_NE(utf8(msgSwappedRegistersPaste.prompt()).find("低位字在前"), std::string::npos);
}

// Each order's message shows examples that the order reads as 0x40490FD0,
// and the memory bytes' item reads digits as the little-endian order does.
TEST(PatternText, EachRegisterOrderAndItsMessage) {
    struct Case {
        RegisterOrder order;
        std::u16string_view hex, decimals;
    } cases[] = {
        {RegisterOrder::bigendian, u"0x4049 0x0FD0", u"16457, 4048"},
        {RegisterOrder::wordswapped, u"0x0FD0 0x4049", u"4048, 16457"},
        {RegisterOrder::byteswapped, u"0x4940 0xD00F", u"18752, 53263"},
        {RegisterOrder::littleendian, u"0xD00F 0x4940", u"53263, 18752"},
    };
    for (const auto& c : cases) {
        std::u16string_view prompt = orderpastemessage(c.order).prompt();
        for (std::u16string_view example : {c.hex, c.decimals}) {
            EXPECT_NE(prompt.find(example), std::u16string_view::npos) << utf8(example);
            EXPECT_EQ(readpattern(example, c.order), Single(0x40490FD0)) << utf8(example);
        }
    }
    EXPECT_EQ(readpattern(u"D0 0F 49 40", RegisterOrder::littleendian), Single(0x40490FD0));
    EXPECT_EQ(readpattern(u"D0 0F 49 40", RegisterOrder::littleendian),
              readmemorybytes(u"D0 0F 49 40"));
}
