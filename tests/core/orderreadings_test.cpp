// Registers read in every order: each order puts its registers back, as a
// single and as a double; the rows' texts; the ranking by an expected value.
#include "conversion/conversion.h"
#include "details/copytexts.h"
#include "details/orderreadings.h"
#include "texts.h"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace tessarin;
using tessarin::testing::u16;
using tessarin::testing::utf8;

namespace {

std::vector<std::u16string_view> names(const OrderReadings& readings) {
    std::vector<std::u16string_view> out;
    for (const OrderReading& row : readings.rows)
        out.push_back(row.name);
    return out;
}

std::vector<bool> marks(const OrderReadings& readings) {
    std::vector<bool> out;
    for (const OrderReading& row : readings.rows)
        out.push_back(row.implausible);
    return out;
}

const OrderReading& rowof(const OrderReadings& readings, RegisterOrder order) {
    for (const OrderReading& row : readings.rows)
        if (row.order == order)
            return row;
    throw std::logic_error("no row for the order");
}

OrderReadings read(std::u16string_view registers, std::u16string_view expected = u"") {
    RegisterReading reading = readregisters(registers);
    if (!reading.contents)
        throw std::logic_error("not registers: " + utf8(registers));
    std::optional<ExpectedValue> value;
    if (!expected.empty()) {
        value = readexpected(expected);
        if (!value)
            throw std::logic_error("not an expected value: " + utf8(expected));
    }
    return readorders(*reading.contents, value);
}

// The registers as a device in `order` lists them, as decimals: 4059 16457.
Text registertext(std::uint64_t bits, int bytes, RegisterOrder order) {
    std::uint64_t listed =
        bytes == 8 ? arranged(bits, order) : arranged(static_cast<std::uint32_t>(bits), order);
    Text text;
    for (int shift = 8 * bytes - 16; shift >= 0; shift -= 16)
        text += u16(std::to_string(listed >> shift & 0xFFFF) + " ");
    return text;
}

} // namespace

// The letters of each order's name are the value's bytes, most significant
// first, where the order puts them.
TEST(OrderReadings, NamesSpellWhereEachOrderPutsTheBytes) {
    for (RegisterOrder order : allregisterorders) {
        std::u16string_view single = ordername(order, 4), twice = ordername(order, 8);
        ASSERT_EQ(single.size(), 4u);
        ASSERT_EQ(twice.size(), 8u);
        std::uint32_t letters4 = arranged(0x00010203u, order);
        std::uint64_t letters8 = arranged(std::uint64_t{0x0001020304050607}, order);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(single[i], u'A' + (letters4 >> (8 * (3 - i)) & 0xFF)) << utf8(single);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(twice[i], u'A' + (letters8 >> (8 * (7 - i)) & 0xFF)) << utf8(twice);
    }
    EXPECT_EQ(ordername(RegisterOrder::wordswapped, 8), u"GHEFCDAB");
}

// Whatever a device sends in one order, that order's row reads back, from the
// registers' text; each order is its own inverse.
TEST(OrderReadings, EveryOrderRoundTripsSingles) {
    std::vector<std::uint32_t> patterns = {0,          0x80000000, 1,         0x7F800000,
                                           0xFF800000, 0x7FC00001, 0x7F7FFFFF};
    for (std::uint64_t p = 12345; p < (1ull << 32); p += 65521)
        patterns.push_back(static_cast<std::uint32_t>(p));
    for (std::uint32_t p : patterns)
        for (RegisterOrder order : allregisterorders) {
            ASSERT_EQ(arranged(arranged(p, order), order), p);
            for (const Text& text : {registertext(p, 4, order), registerwords(Single(p), order)}) {
                RegisterReading reading = readregisters(text);
                ASSERT_TRUE(reading.contents) << utf8(text);
                ASSERT_EQ(reading.contents->bytes, 4);
                const OrderReadings readings = readorders(*reading.contents);
                const OrderReading& row = rowof(readings, order);
                ASSERT_EQ(row.bits, p) << utf8(text);
                ASSERT_EQ(row.kind, Single(p).kind());
                if (!Single(p).isnan()) { // a signalling NaN would come back quiet
                    ASSERT_EQ(std::bit_cast<std::uint32_t>(static_cast<float>(row.value)), p)
                        << utf8(text);
                }
            }
        }
}

TEST(OrderReadings, EveryOrderRoundTripsDoubles) {
    std::vector<std::uint64_t> patterns = {0,
                                           0x8000000000000000,
                                           1,
                                           0x7FF0000000000000,
                                           0xFFF0000000000000,
                                           0x7FF8000000000001,
                                           0x400921FB54442D18};
    for (std::uint64_t i = 1; i < 65536; ++i)
        patterns.push_back(i * 0x9E3779B97F4A7C15); // spread over every exponent
    for (std::uint64_t p : patterns)
        for (RegisterOrder order : allregisterorders) {
            ASSERT_EQ(arranged(arranged(p, order), order), p);
            Text text = registertext(p, 8, order);
            RegisterReading reading = readregisters(text);
            ASSERT_TRUE(reading.contents) << utf8(text);
            ASSERT_EQ(reading.contents->bytes, 8);
            const OrderReadings readings = readorders(*reading.contents);
            const OrderReading& row = rowof(readings, order);
            ASSERT_EQ(row.bits, p) << utf8(text);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(row.value), p) << utf8(text);
        }
}

// A single's row says what 十进制 shows for it; a double's 17 digits read back
// to the same double.
TEST(OrderReadings, ValueTexts) {
    for (std::uint64_t p = 777; p < (1ull << 32); p += 65537) {
        auto bits = static_cast<std::uint32_t>(p);
        Single::Digits d = Single(bits).digits();
        DecodeOutcome decoded =
            decodesingle({Text(d.signbit()), Text(d.exponentbits()), Text(d.fractionbits())});
        RegisterContents contents{bits, 4};
        EXPECT_EQ(rowof(readorders(contents), RegisterOrder::bigendian).valuetext,
                  decoded.output());
    }
    for (std::uint64_t i = 1; i < 4096; ++i) {
        std::uint64_t p = i * 0x9E3779B97F4A7C15;
        const OrderReadings readings = readorders({p, 8});
        const OrderReading& row = rowof(readings, RegisterOrder::bigendian);
        if (!std::isfinite(row.value))
            continue;
        double back = std::strtod(utf8(row.valuetext).c_str(), nullptr);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back), p) << utf8(row.valuetext);
    }
    struct Case {
        double value;
        int digits;
        std::u16string_view text;
    } cases[] = {
        {3.141592653589793, 17, u"+3.1415926535897931"},
        {0.1, 17, u"+0.10000000000000001"},
        {1, 17, u"+1"},
        {-2.5e-300, 17, u"-2.5E-300"},
        {5e-324, 17, u"+4.9406564584124654E-324"},
        {1.7976931348623157e308, 17, u"+1.7976931348623157E+308"},
        {-0.0, 17, u"-0"},
        {-INFINITY, 17, u"-Infinity"},
        {NAN, 17, u"NaN"},
        {230, 7, u"+230"},
        {789936.875, 7, u"+789936.9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readingtext(c.value, c.digits), c.text) << c.value;
}

TEST(OrderReadings, RowsOfTheRegistersOfPi) {
    OrderReadings single = read(u"4059 16457");
    EXPECT_EQ(single.bytes, 4);
    EXPECT_EQ(names(single),
              (std::vector<std::u16string_view>{u"ABCD", u"CDAB", u"BADC", u"DCBA"}));
    const OrderReading& cdab = single.rows[1];
    EXPECT_EQ(cdab.hex, u"0x40490FDB");
    EXPECT_EQ(cdab.valuetext, u"+3.141593");
    EXPECT_EQ(cdab.kind, FloatKind::normal);
    EXPECT_EQ(single.rows[0].hex, u"0x0FDB4049");
    EXPECT_EQ(single.rows[2].hex, u"0xDB0F4940");
    EXPECT_EQ(single.rows[3].hex, u"0x4940DB0F");
    // Without an expected value only the classes no device sends are marked.
    EXPECT_EQ(marks(single), (std::vector<bool>{false, false, false, false}));

    OrderReadings reversed = read(u"11544 21572 8699 16393");
    EXPECT_EQ(reversed.bytes, 8);
    EXPECT_EQ(names(reversed), (std::vector<std::u16string_view>{u"ABCDEFGH", u"GHEFCDAB",
                                                                 u"BADCFEHG", u"HGFEDCBA"}));
    EXPECT_EQ(reversed.rows[1].hex, u"0x400921FB54442D18");
    EXPECT_EQ(reversed.rows[1].valuetext, u"+3.1415926535897931");
    EXPECT_EQ(reversed.rows[0].hex, u"0x2D18544421FB4009");
}

// Closest first, the implausible after the plausible, NaN last, ties in the
// orders' order; "far" is three decades away in magnitude.
TEST(OrderReadings, Ranking) {
    using V = std::vector<std::u16string_view>;
    using M = std::vector<bool>;
    struct Case {
        std::u16string_view registers, expected;
        V order;
        M implausible;
    } cases[] = {
        // π, word-swapped: the others are decades away
        {u"4059 16457", u"3.14", {u"CDAB", u"ABCD", u"DCBA", u"BADC"}, {0, 1, 1, 1}},
        {u"4059 16457", u"约 3.14", {u"CDAB", u"ABCD", u"DCBA", u"BADC"}, {0, 1, 1, 1}},
        // 230.0f: two subnormals and 2.3E+23
        {u"0x4366 0", u"200–250", {u"ABCD", u"CDAB", u"DCBA", u"BADC"}, {0, 1, 1, 1}},
        {u"0x4366 0", u"", {u"ABCD", u"CDAB", u"BADC", u"DCBA"}, {0, 1, 0, 1}},
        // three readings inside the range: distance 0 each, kept in order
        {u"0x4000 0x4040", u"1-10", {u"ABCD", u"CDAB", u"DCBA", u"BADC"}, {0, 0, 0, 1}},
        {u"0x4000 0x4040", u"3", {u"DCBA", u"CDAB", u"ABCD", u"BADC"}, {0, 0, 0, 1}},
        // equal readings tie
        {u"0x4049 0x4049", u"3.14", {u"ABCD", u"CDAB", u"BADC", u"DCBA"}, {0, 0, 1, 1}},
        // NaN first in the orders, last ranked; subnormals marked
        {u"0x7FC0 0", u"", {u"ABCD", u"CDAB", u"BADC", u"DCBA"}, {1, 1, 0, 1}},
        {u"0x7FC0 0", u"-4", {u"BADC", u"CDAB", u"DCBA", u"ABCD"}, {0, 1, 1, 1}},
        // +Infinity and three subnormals, the infinity last; zero is far
        // from 5, but not from 0
        {u"0 0x7F80", u"", {u"ABCD", u"CDAB", u"BADC", u"DCBA"}, {1, 1, 1, 1}},
        {u"0 0x7F80", u"1", {u"ABCD", u"BADC", u"DCBA", u"CDAB"}, {1, 1, 1, 1}},
        {u"0 0", u"5", {u"ABCD", u"CDAB", u"BADC", u"DCBA"}, {1, 1, 1, 1}},
        {u"0 0", u"0", {u"ABCD", u"CDAB", u"BADC", u"DCBA"}, {0, 0, 0, 0}},
        // a range across zero has no lower end
        {u"0x3A83 0x126F", u"-1–1", {u"ABCD", u"CDAB", u"BADC", u"DCBA"}, {0, 0, 0, 1}},
        // π as a double, its registers reversed
        {u"11544 21572 8699 16393",
         u"3.14",
         {u"GHEFCDAB", u"ABCDEFGH", u"BADCFEHG", u"HGFEDCBA"},
         {0, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        OrderReadings readings = read(c.registers, c.expected);
        EXPECT_EQ(names(readings), c.order) << utf8(c.registers) << " / " << utf8(c.expected);
        EXPECT_EQ(marks(readings), c.implausible) << utf8(c.registers) << " / " << utf8(c.expected);
    }
}
