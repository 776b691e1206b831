// The output's details against independent exact arithmetic: glibc's printf
// writes every digit of a binary value, strtod reads hex floats exactly, and
// the rounding errors were worked out with exact rationals.
#include "details/singledetails.h"
#include "oracle.h"
#include "texts.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace tessarin;
using tessarin::testing::bitstext;
using tessarin::testing::u16;
using tessarin::testing::utf8;

namespace {

// A decimal text as (digits without leading or trailing zeros, exponent of the first).
struct Normal {
    std::string digits;
    // The power of ten of the first kept digit: "0.05" gives the digits "5" and the exponent -2.
    long exponent = 0;
    // Kept apart from the digits so that -0 and 0 compare as different.
    bool negative = false;
    friend bool operator==(const Normal&, const Normal&) = default;
};

// Makes texts of different layouts comparable: "1.50e+01" and "15" both become the digits "15"
// with exponent 1.
Normal normalise(const std::string& text) {
    Normal n;
    std::size_t i = 0;
    if (text[i] == '-') {
        n.negative = true;
        ++i;
    }
    // A point of -1 means none seen yet; otherwise it is the number of digits in front of it.
    long exponent = 0, point = -1;
    std::string digits;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.')
            point = static_cast<long>(digits.size());
        else
            digits += text[i];
    }
    if (i < text.size())
        exponent = std::atol(text.c_str() + i + 1);
    if (point < 0)
        point = static_cast<long>(digits.size());
    auto first = digits.find_first_not_of('0');
    // Zero has no first nonzero digit to measure from, so its exponent is fixed at 0 and only the
    // sign still counts.
    if (first == std::string::npos)
        return {"0", 0, n.negative};
    // The written exponent is corrected for the point and the leading zeros: "0.05" has one digit
    // before the point and its 5 at index 2, so 0 + 1 - 2 - 1 = -2.
    n.exponent = exponent + point - static_cast<long>(first) - 1;
    n.digits = digits.substr(first, digits.find_last_not_of('0') + 1 - first);
    return n;
}

// Returns the first text that disagrees, or an empty string when the hex pattern, exact value,
// shortest decimal and hex float all hold.
std::string checkpattern(std::uint32_t bits) {
    float value = std::bit_cast<float>(bits);
    char expected[16];
    std::snprintf(expected, sizeof expected, "0x%08X", bits);
    if (utf8(hexpattern(Single(bits))) != expected)
        return "hex " + utf8(hexpattern(Single(bits)));
    // Infinities and NaNs keep their hex pattern, but the three number texts must be empty.
    if (!std::isfinite(value))
        return exactvalue(Single(bits)).empty() && shortesttext(Single(bits)).empty() &&
                       hexfloattext(Single(bits)).empty()
                   ? ""
                   : "a non-finite value with digits";

    char all[160];
    // 121 significant digits are more than any single needs (112 at most), so the tail is zeros,
    // which normalise drops.
    std::snprintf(all, sizeof all, "%.120e", static_cast<double>(value)); // exact in glibc
    std::string exact = utf8(exactvalue(Single(bits)));
    // normalise takes either case of E, so the second test demands a capital one, and no more than
    // one. Without an exponent both searches find nothing and agree.
    if (normalise(exact) != normalise(all) || exact.find_first_of("eE") != exact.rfind('E'))
        return "exact " + exact + ", not " + all;

    char shortest[32];
    // Without a format or precision, to_chars writes the fewest digits that read back as the same
    // float. It adds no terminator, so the string is built up to end. The comparison is on the
    // text itself, layout included.
    auto end = std::to_chars(shortest, shortest + sizeof shortest, value).ptr;
    if (utf8(shortesttext(Single(bits))) != std::string(shortest, end))
        return "shortest " + utf8(shortesttext(Single(bits)));

    std::string hex = utf8(hexfloattext(Single(bits)));
    double read = std::strtod(hex.c_str(), nullptr);
    // Every single fits a double exactly, so the values can be compared without a tolerance; the
    // signs are compared separately because -0 equals 0. A distance of 7 from point to p means six
    // hex digits, as in 0x1.921fa0p+1. Zero is exempt because it is written without a point.
    if (read != static_cast<double>(value) || std::signbit(read) != std::signbit(value) ||
        ((bits & 0x7FFFFFFF) != 0 && hex.find('p') - hex.find('.') != 7))
        return "hex float " + hex;
    return {};
}

// The error's value, marked "≈" when approximate and "below" when only bounded.
std::string errorof(const char16_t* sign, const char16_t* mantissa, const char16_t* exponent) {
    DecimalFields fields{sign, mantissa, exponent};
    auto outcome = encodesingle(fields);
    EXPECT_FALSE(outcome.message);
    // The expectation above records a failure but does not stop, so this return keeps a refused
    // input from reaching roundingerror.
    if (outcome.message)
        return "none";
    // The error is the typed value minus the stored single: 3.14159 is stored as 3.141590118...,
    // which gives -1.184E-07.
    auto error = roundingerror(outcome.typed, outcome.single);
    using Bound = RoundingError::Bound;
    std::string mark = error.bound == Bound::approximate ? "≈"
                       : error.bound == Bound::below     ? "below "
                                                         : "";
    return mark + utf8(error.value);
}

} // namespace

TEST(SingleDetails, StridedPatternsAgainstExactArithmetic) {
    // Both zeros, the ends of the subnormal and normal ranges, infinities and NaNs are listed
    // because a stride can step over them.
    std::uint32_t edges[] = {0,          0x80000000, 1,          0x807FFFFF, 0x00800000,
                             0x7F7FFFFF, 0xFF7FFFFF, 0x7F800000, 0xFF800000, 0x7FC00000,
                             0x7F800001, 0x3F800000, 0x40490FD0, 0x4B800001};
    for (std::uint32_t bits : edges)
        EXPECT_EQ(checkpattern(bits), "") << bitstext(bits);
    // Every n-th pattern (TESSARIN_PATTERN_STRIDE), spread over the cores.
    const char* setting = std::getenv("TESSARIN_PATTERN_STRIDE");
    // Unset gives 251; zero, a negative number or text without digits ends up as 1, which is every
    // pattern.
    const std::uint64_t stride = std::max(1L, setting ? std::atol(setting) : 251L);
    const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<int> failures{0};
    std::mutex report;
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&, w] {
            // The counter needs 64 bits: a 32-bit one would wrap before reaching 2^32 and the loop
            // would never end.
            for (std::uint64_t p = w * stride; p < (1ULL << 32); p += workers * stride) {
                auto problem = checkpattern(static_cast<std::uint32_t>(p));
                // Every failure is counted, but only the first 20 are reported, so a broad break
                // does not flood the output.
                if (!problem.empty() && failures++ < 20) {
                    std::lock_guard lock(report);
                    ADD_FAILURE() << bitstext(static_cast<std::uint32_t>(p)) << ": " << problem;
                }
            }
        });
    // The threads hold references to locals of this test, and destroying a thread that is not
    // joined ends the program.
    for (auto& t : pool)
        t.join();
}

TEST(SingleDetails, TextsOfKnownValues) {
    EXPECT_EQ(hexpattern(Single(0x40490FD0)), u"0x40490FD0");
    EXPECT_EQ(exactvalue(Single(0x40490FD0)), u"3.141590118408203125");
    EXPECT_EQ(shortesttext(Single(0x40490FD0)), u"3.14159");
    // The 23 fraction bits, 0x490FD0, are shifted left by one to fill six hex digits, which gives
    // 921fa0.
    EXPECT_EQ(hexfloattext(Single(0x40490FD0)), u"0x1.921fa0p+1");
    EXPECT_EQ(exactvalue(Single(0x7F7FFFFF)), u"340282346638528859811704183484516925440");
    EXPECT_EQ(exactvalue(Single(0x3DCCCCCD)), u"0.100000001490116119384765625");
    EXPECT_EQ(exactvalue(Single(0x00000001)).substr(0, 20), u"1.401298464324817070");
    // 2^-149 has 105 significant digits, so only its beginning and end are compared.
    EXPECT_EQ(exactvalue(Single(0x00000001)).substr(exactvalue(Single(0x00000001)).size() - 10),
              u"203125E-45");
    EXPECT_EQ(exactvalue(Single(0x80000000)), u"-0");
    EXPECT_EQ(hexfloattext(Single(0x80000000)), u"-0x0p+0");
    // A subnormal keeps a leading 0 and the fixed power -126: 2 × 16^-6 × 2^-126 is 2^-149.
    EXPECT_EQ(hexfloattext(Single(0x00000001)), u"0x0.000002p-126");
    EXPECT_EQ(hexfloattext(Single(0xC1200000)), u"-0x1.400000p+3");
    EXPECT_EQ(exactvalue(Single(0x7F800000)), u"");
}

TEST(SingleDetails, ExactValueLayout) {
    // No trailing zeros, in whole numbers and fractions alike.
    EXPECT_EQ(exactvalue(Single(0x3F800000)), u"1");
    EXPECT_EQ(exactvalue(Single(0x40000000)), u"2");
    EXPECT_EQ(exactvalue(Single(0x3F000000)), u"0.5");
    EXPECT_EQ(exactvalue(Single(0x44800000)), u"1024");
    // The E form starts just below 10^-6: the singles beside it.
    Text above = exactvalue(Single(0x358637BE)); // 1.0000001E-06
    // One pattern lower than above, so the two lie on either side of the switch to the E form.
    Text below = exactvalue(Single(0x358637BD)); // 9.99999997E-07
    EXPECT_EQ(above.substr(0, 16), u"0.00000100000011");
    EXPECT_EQ(above.find(u'E'), Text::npos);
    EXPECT_EQ(below.substr(0, 10), u"9.99999997");
    EXPECT_EQ(below.substr(below.size() - 4), u"E-07");
    // A hex float's power of two is signed, zero included.
    EXPECT_EQ(hexfloattext(Single(0x3F800000)), u"0x1.000000p+0");
    EXPECT_EQ(hexfloattext(Single(0x3F000000)), u"0x1.000000p-1");
}

// Expected errors from exact rational arithmetic (typed value as a fraction,
// rounded to a single by hand, difference rounded to four digits, ties to even).
TEST(SingleDetails, RoundingErrorAgainstExactRationals) {
    struct Case {
        const char16_t *sign, *mantissa, *exponent;
        const char* error;
    } cases[] = {
        {u"+", u"3.14159", u"0", "-1.184E-07"},
        {u"+", u"0.1", u"0", "-1.49E-09"},
        {u"-", u"0.1", u"", "1.49E-09"},
        {u"+", u"1", u"0", "0"},
        {u"+", u"16777217", u"0", "1E+00"},  // a tie, to even: down
        {u"+", u"16777219", u"0", "-1E+00"}, // a tie, to even: up
        {u"+", u"1", u"-45", "-4.013E-46"},  // smallest subnormal
        {u"+", u"1", u"-50", "1E-50"},       // stored as zero: the error is all of it
        {u"-", u"7", u"-46", "-7E-46"},
        {u"+", u"3.4028235", u"38", "3.361E+30"},
        {u"+", u"2164.8531", u"4", "-1E+00"},
        {u"+", u"1.1754942", u"-38", "-1.069E-46"},
        {u"+", u"0x1.921fb6p1", u"0", "0"},
        {u"+", u"0x1.000001p0", u"0", "5.96E-08"},
        {u"+", u"0x1.000001p0", u"1", "-3.576E-07"},
        {u"+", u"9.999999999", u"0", "-1E-09"},
        {u"+", u"123456789", u"-20", "-4.963E-21"},
        {u"+", u"１２３４５６７８９", u"－２０", "-4.963E-21"},
        {u"+", u"4294967295", u"0", "-1E+00"},           // one limb below 2^32, two above
        {u"+", u"18446744073709551615", u"0", "-1E+00"}, // two limbs below 2^64, three above
        {u"+", u"1.000000012345", u"0", "1.234E-08"},    // digits of the error tie: to even
        {u"+", u"2", u"0.5", "≈-7.67E-08"}, // a fractional power: no finite text holds it
        {u"+", u"1", u"-0.25", "≈-7.245E-09"},
        {u"+", u"0", u"44016.37", "≈0"}, // zero, at a power past the extended range too
    };
    for (auto c : cases)
        EXPECT_EQ(errorof(c.sign, c.mantissa, c.exponent), c.error)
            << utf8(c.mantissa) << " E " << utf8(c.exponent);
    // More digits than the reader keeps: the digits past them are not all seen.
    Text longer = u"1." + Text(900, u'0') + u"1";
    EXPECT_EQ(errorof(u"+", longer.c_str(), u"0"), "below 1E-793");
    Text off = u"1.00001" + Text(900, u'0') + u"1";
    EXPECT_EQ(errorof(u"+", off.c_str(), u"0"), "≈-1.358E-08");
}

TEST(SingleDetails, EncodedDetailsHoldTheSingleAndItsError) {
    auto details = encodeddetails(encodesingle({u"+", u"3.14159", u"0"}));
    // A fatal check, since the next line dereferences the optional.
    ASSERT_TRUE(details);
    const SingleDetails& encoded = *details;
    EXPECT_EQ(encoded.single, Single(0x40490FD0));
    EXPECT_EQ(encoded.hex, u"0x40490FD0");
    EXPECT_EQ(encoded.exact, u"3.141590118408203125");
    EXPECT_EQ(encoded.shortest, u"3.14159");
    EXPECT_EQ(encoded.hexfloat, u"0x1.921fa0p+1");
    ASSERT_TRUE(encoded.error);
    EXPECT_EQ(encoded.error->bound, RoundingError::Bound::exact);
    EXPECT_EQ(encoded.error->value, u"-1.184E-07");
    // All exponent bits set and a zero fraction make infinity. A decoded pattern has no typed
    // decimal to compare with, so there is no error either.
    auto infinity = decodeddetails(decodesingle({u"0", u"11111111", Text(23, u'0')}));
    ASSERT_TRUE(infinity);
    EXPECT_EQ(infinity->hex, u"0x7F800000");
    EXPECT_TRUE(infinity->exact.empty() && infinity->shortest.empty() &&
                infinity->hexfloat.empty() && !infinity->error);
}

// A fractional power of ten stands for a value no finite text holds, so every
// rounding of it is inexact, and a tiny one underflows, even where the double
// it is rounded from fits exactly: 10^(10^-25) is 1 in a double, and 2^-20 a
// half-precision subnormal; 2^-149 the smallest subnormal single.
TEST(SingleDetails, FractionalPowerRoundingsUnderflowWhereTiny) {
    const Exceptions inexact{.inexact = true}, underflow{.underflow = true, .inexact = true};
    const Text power = u"0.0000000000000000000000001";
    auto details = encodeddetails(encodesingle({u"+", u"9.5367431640625E-7", power}));
    ASSERT_TRUE(details && details->narrower);
    const NarrowValue& half = details->narrower->half;
    EXPECT_EQ(utf8(half.hex + u" = " + half.value), "0x0010 = 9.5367431640625E-07");
    EXPECT_EQ(half.raised, underflow);
    EXPECT_EQ(details->raised, inexact); // a normal single
    EXPECT_EQ(details->narrower->bfloat16.raised, inexact);
    EXPECT_EQ(details->narrower->e4m3.raised, underflow); // to zero

    auto smallest = encodeddetails(encodesingle({u"-", u"0x1p-149", power}));
    ASSERT_TRUE(smallest);
    EXPECT_EQ(smallest->single, Single(0x8000'0001));
    EXPECT_EQ(smallest->raised, underflow);
}

TEST(SingleDetails, OnlyWholeBitFieldsDescribeASingle) {
    const Text z23(23, u'0');
    // Full-width exponent digits are accepted, whereas the last case below shows a full-width sign
    // bit refused.
    EXPECT_EQ(decodeddetails(decodesingle({u"0", u"０１１１１１１１", z23}))->hex, u"0x3F800000");
    for (BinaryFields fields :
         {BinaryFields{u"0", u"01111111", u""}, BinaryFields{u"0", u"01111111", u"1"},
          BinaryFields{u"0", u"0111111a", z23},
          BinaryFields{u"0", u"01111111", u"20000000000000000000000"},
          BinaryFields{u"１", u"01111111", z23}}) {
        // The refused cases are an empty fraction, a one-digit fraction, a letter in the exponent,
        // a 2 in the fraction and the full-width sign.
        EXPECT_FALSE(decodeddetails(decodesingle(fields))) << utf8(fields.fractionbits);
    }
}
