#include "numbers/primitives.h"
#include "texts.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace tessarin;
using tessarin::testing::u16;

TEST(Numval, ReadsTheNumberAtTheStartOfTheText) {
    // Reading stops at the first character that cannot continue the number, and an exponent counts
    // only with digits: "1e+" is 1, "1.2.3" is 1.2 and "- 5" is 0.
    struct Case {
        const char16_t* text;
        double value;
    } cases[] = {
        {u"", 0},       {u"7", 7},       {u"a", 0},      {u" ", 0},
        {u"+", 0},      {u".", 0},       {u"-5", -5},    {u"3.14159", 3.14159},
        {u"1a", 1},     {u"a1", 0},      {u"  42", 42},  {u"\t-.5", -0.5},
        {u"1e", 1},     {u"1e+", 1},     {u"1E3", 1000}, {u"2.5e-1", 0.25},
        {u"12 34", 12}, {u"1.2.3", 1.2}, {u"e5", 0},     {u"007", 7},
        {u"1e-400", 0}, {u"- 5", 0},     {u"+.5e1x", 5}, {u"01111111", 1111111},
    };
    for (auto [text, value] : cases)
        EXPECT_EQ(numval(text), value) << tessarin::testing::utf8(text);
    // -0 compares equal to 0, so the table above could not notice a lost sign.
    EXPECT_TRUE(std::signbit(numval(u"-0")));
    EXPECT_FALSE(std::signbit(numval(u"-"))); // a sign without digits is no number
}

// What a Chinese input method types in full-width mode reads as its ASCII form.
TEST(Numval, ReadsFullWidthFormsAsAscii) {
    // The ideographic full stop serves as a decimal point and U+3000 as a leading blank; the
    // full-width 0x1p3 is a hex float, 1 × 2^3 = 8.
    struct Case {
        const char16_t* text;
        double value;
    } cases[] = {
        {u"１２３", 123},  {u"３．１４１５９", 3.14159}, {u"－５", -5},   {u"＋．５", 0.5},
        {u"１Ｅ３", 1000}, {u"２．５ｅ－１", 0.25},      {u"１2３", 123}, {u"１ａ", 1},
        {u"ａ１", 0},      {u"０ｘ１ｐ３", 8},           {u"１。５", 1},  {u"\u3000１", 1},
    };
    for (auto [text, value] : cases)
        EXPECT_EQ(numval(text), value) << tessarin::testing::utf8(text);
    for (char16_t c = u'０'; c <= u'９'; ++c)
        EXPECT_EQ(charval(c), c - u'０');
    EXPECT_EQ(charval(u'Ａ'), 0);
}

TEST(Numval, IsCorrectlyRounded) {
    // Both sit a hair from a halfway point between two doubles.
    EXPECT_EQ(numval(u"9007199254740993"), 9007199254740992.0);
    // Doubles are 2 apart here, so the final 1 lifts the text over the midpoint and the result
    // goes up instead of to the even neighbour.
    EXPECT_EQ(numval(u"9007199254740993.0000000000000000000000000001"), 9007199254740994.0);
    // This lies just below the smallest normal double, so it must be rounded at subnormal
    // precision.
    EXPECT_EQ(numval(u"2.2250738585072011e-308"), 2.2250738585072011e-308);
    EXPECT_EQ(numval(u"1.7976931348623157e308"), std::numeric_limits<double>::max());
    // Exactly halfway, 147 significant digits: the ones past the 120th decide the tie.
    const Text halfway = u"1.00000000000000003125076171235709073217899057619552923181202375455953"
                         u"23586798032228685233471076299875560187274681211988536233548074960708"
                         u"6181640625";
    EXPECT_EQ(numval(halfway + u"e-40"), 0x1.16c262777579cp-133); // to even
    // Any nonzero digit after the tie sends it up, even to the odd significand ending in d.
    EXPECT_EQ(numval(halfway + u"0000001e-40"), 0x1.16c262777579dp-133);
}

TEST(Numval, FailsBeyondTheDoubleRange) {
    for (auto text : {u"1e309", u"-1e309", u"1.8e308", u"1e999999999999999999"})
        EXPECT_THROW(numval(text), Failure) << tessarin::testing::utf8(text);
}

TEST(Numval, HandlesHugeTexts) {
    // 1048576 nines, used in turn as a whole number, as a fraction that rounds to 1 and as an
    // exponent.
    Text digits(1 << 20, u'9');
    EXPECT_THROW(numval(digits), Failure);
    EXPECT_EQ(numval(u"0." + digits), 1.0);
    EXPECT_EQ(numval(u"1e-" + digits), 0.0);
    // The million zeros and the exponent cancel exactly, so neither may overflow or underflow on
    // its own.
    EXPECT_EQ(numval(u"1" + Text(1 << 20, u'0') + u"e-1048576"), 1.0);
    // A nonzero digit far past the kept ones still decides a halfway case.
    EXPECT_EQ(numval(u"9007199254740993" + Text(5000, u'0') + u"1e-5001"), 9007199254740994.0);
}

TEST(Numtext, WritesTheGeneralDecimalForm) {
    // Fifteen significant digits are written at most; the E form takes over below 0.0001 and from
    // 1E+15, with at least two exponent digits.
    struct Case {
        double value;
        const char16_t* text;
    } cases[] = {
        {0, u"0"},
        {1, u"1"},
        {-10, u"-10"},
        {0.1, u"0.1"},
        {3.141593, u"3.141593"},
        {0.0001, u"0.0001"},
        {0.00001, u"1E-05"},
        {123456789012345, u"123456789012345"},
        {1e15, u"1E+15"},
        {16777220, u"16777220"},
        {1.401298e-45, u"1.401298E-45"},
        {3.402823e38, u"3.402823E+38"},
        {1e100, u"1E+100"},
        {1000 * 0.1, u"100"}, // binary error below the 15th digit stays hidden
        {0.1 + 0.2, u"0.3"},
        {std::numeric_limits<double>::infinity(), u"Infinity"},
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(numtext(value), text) << value;
}

TEST(Writerounded, RoundsOnceThenWritesAsNumtext) {
    struct Case {
        double value;
        int significant;
        const char16_t* text;
    } cases[] = {
        {3.14159265358979, 7, u"3.141593"},
        {20625.875, 7, u"20625.88"}, // exact ties: to even
        {41788.125, 7, u"41788.12"},
        {9999999.5, 7, u"10000000"}, // carries into a new digit
        {0x1p-149, 7, u"1.401298E-45"},
        {0.0001, 7, u"0.0001"},
        {123456789012345.0, 15, u"123456789012345"},
        {1e300, 7, u"1E+300"},
    };
    for (auto [value, significant, text] : cases) {
        std::array<char16_t, 22> out;
        // The text is taken from the start of the buffer to the returned end, so the check needs
        // no terminator.
        char16_t* end = writerounded(out.data(), value, significant);
        EXPECT_EQ(Text(out.data(), end), text) << value;
    }
}

TEST(Power, FailsBeyondTheDoubleRange) {
    EXPECT_EQ(power(2, 10), 1024);
    EXPECT_EQ(power(2, -149), std::ldexp(1.0, -149));
    // Underflow gives zero; only overflow fails.
    EXPECT_EQ(power(10, -400), 0);
    EXPECT_NEAR(power(10, 0.5), std::sqrt(10.0), 1e-15);
    EXPECT_THROW(power(10, 309), Failure);
    EXPECT_THROW(power(2, 1024), Failure);
}

TEST(Nearest32, FailsOutsideItsRange) {
    EXPECT_EQ(nearest32(104), 104);
    // The expected value is a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(nearest32(-2147483648.0), -2147483647 - 1);
    EXPECT_THROW(nearest32(3e9), Failure);
}

TEST(Tosingle, RoundsOnceAndFailsPastTheLargestSingle) {
    const float largest = std::numeric_limits<float>::max();
    // The decimal is slightly above the largest single but nearer to it than to 2^128.
    EXPECT_EQ(tosingle(3.4028235e38), largest);
    EXPECT_EQ(tosingle(-3.4028235e38), -largest);
    EXPECT_EQ(tosingle(0x1.fffffefffffffp127), largest); // just below the halfway point
    EXPECT_THROW(tosingle(0x1.ffffffp127), Failure);     // the halfway point rounds to infinity
    EXPECT_THROW(tosingle(-3.5e38), Failure);
    // Half the smallest subnormal is about 7E-46, so 1E-46 rounds to zero.
    EXPECT_EQ(tosingle(1e-46), 0.0f);
    EXPECT_TRUE(std::signbit(-tosingle(0)));
}

TEST(TextRoutines, NeverFailOnShortTexts) {
    Text t = u"abc";
    EXPECT_EQ(lefttext(t, 2), u"ab");
    EXPECT_EQ(lefttext(t, 9), u"abc");
    EXPECT_EQ(lefttext(t, 0), u"");
    EXPECT_EQ(righttext(t, 2), u"bc");
    EXPECT_EQ(righttext(t, 9), u"abc");
    // Positions count from 1, and a count past the end takes what is there: from position 2, eight
    // characters of "abc" give "bc".
    EXPECT_EQ(midtext(t, 2, 8), u"bc");
    EXPECT_EQ(midtext(t, 4, 1), u"");
    EXPECT_EQ(midtext(t, 9, 1), u"");
    EXPECT_EQ(repeated(u'0', 3), u"000");
    EXPECT_EQ(repeated(u'0', -1), u"");
}
