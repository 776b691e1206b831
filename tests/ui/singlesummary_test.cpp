// The output's tooltip text, built from the core's details of a single.
#include "oracle.h"
#include "singlesummary.h"
#include "texts.h"

#include <gtest/gtest.h>
#include <string>

using namespace tessarin;
using tessarin::testing::bitstext;
using tessarin::testing::u16;

namespace {

// Cuts the 32 binary digits into the sign (1), exponent (8) and fraction (23) texts, so the
// summary is reached through the same decoding of bit text that BinaryFields feeds. 0x3F800000
// becomes 0, 01111111 and 23 zeros.
std::string decoded(std::uint32_t bits) {
    std::string digits = bitstext(bits);
    return singlesummary(
               decodeddetails(decodesingle(
                   {u16(digits.substr(0, 1)), u16(digits.substr(1, 8)), u16(digits.substr(9))})))
        .toStdString();
}

// The three fields are sign, decimal significand and power of ten, so {+, 1, 5} is 100000.
std::string encoded(const DecimalFields& fields) {
    return singlesummary(encodeddetails(encodesingle(fields))).toStdString();
}

// Finds the part anywhere in the text. Where position matters, a test puts line breaks into the
// expected part or compares the start of the summary.
bool has(const std::string& summary, const char* part) {
    return summary.find(part) != std::string::npos;
}

} // namespace

TEST(SingleSummary, SaysWhatTheValueIs) {
    // The fraction bits 0x490FD0 are 23 long; shifted left by one they fill six hexadecimal
    // digits, 921fa0. The exponent field 128 less the bias 127 gives p+1.
    std::string pi = decoded(0x40490FD0);
    for (const char* line : {"十六进制：0x40490FD0", "精确值：3.141590118408203125",
                             "最短表示：3.14159", "十六进制浮点数：0x1.921fa0p+1"})
        EXPECT_TRUE(has(pi, line)) << line;
    EXPECT_FALSE(has(pi, "舍入误差")); // only after encoding
    // These lengths are UTF-8 bytes, three to a Chinese character: 6 for two characters, 15 for
    // five, 12 for four.
    EXPECT_EQ(decoded(0).substr(0, 6), "正零");
    EXPECT_EQ(decoded(0x80000000).substr(0, 6), "负零");
    EXPECT_EQ(decoded(1).substr(0, 15), "非规格化数");
    EXPECT_EQ(decoded(0x7F800000).substr(0, 12), "正无穷大");
    EXPECT_EQ(decoded(0xFF800000).substr(0, 12), "负无穷大");
    // The top fraction bit tells the two kinds of NaN apart: set in 0x7FC00000, clear in
    // 0x7F800001.
    EXPECT_TRUE(has(decoded(0x7FC00000), "静默 NaN"));
    EXPECT_TRUE(has(decoded(0x7F800001), "信号 NaN"));
    EXPECT_FALSE(has(decoded(0x7F800000), "精确值"));
    // The whole text is pinned here, order and blank lines included. 1 is a power of two, so the
    // gap below it (2^-24) is half the gap above (2^-23), and the interval reaches 2^-25 down but
    // 2^-24 up. Its significand is even, so ties at both bounds round to it and the brackets are
    // closed.
    EXPECT_EQ(decoded(0x3F800000), "十六进制：0x3F800000\n"
                                   "精确值：1\n"
                                   "最短表示：1\n"
                                   "十六进制浮点数：0x1.000000p+0\n"
                                   "\n"
                                   "上一个浮点数：0.99999994\n"
                                   "下一个浮点数：1.0000001\n"
                                   "ULP（与下一个数的间距）：2^-23 = 1.1920928955078125E-07\n"
                                   "舍入区间（含两端）：\n"
                                   "    [0.99999997019767761…,\n"
                                   "     1.0000000596046447…]\n"
                                   "\n"
                                   "由单精度值舍入到其他格式（双精度恰好等于它）：\n"
                                   "双精度（binary64）：0x3FF0000000000000 = 1（精确）\n"
                                   "半精度（binary16）：0x3C00 = 1（精确）\n"
                                   "bfloat16：0x3F80 = 1（精确）\n"
                                   "TF32（32 位字，低 13 位为 0）：0x3F800000 = 1（精确）\n"
                                   "FP8 E5M2：0x3C = 1（精确）\n"
                                   "FP8 E4M3：0x38 = 1（精确）");
    // Long values go on in indented lines of 48 characters.
    EXPECT_TRUE(has(decoded(1), "精确值：1.4012984643248170709237295832899161312802619418\n"
                                "    765157717570682838897910826858606014866381883621\n    "));
}

// An odd significand keeps neither bound; the largest finite single's next is +Infinity.
TEST(SingleSummary, WhereTheSingleSits) {
    // The last digit B ends in a 1 bit, so a tie at either bound goes to the even neighbour,
    // 0x40490FDA or 0x40490FDC.
    std::string pi = decoded(0x40490FDB);
    EXPECT_TRUE(has(pi, "舍入区间（不含两端）：\n    (3.1415926218032836…,\n     "
                        "3.1415928602218627…)"));
    EXPECT_TRUE(has(decoded(0x7F7FFFFF), "下一个浮点数：+Infinity"));
    // The exponent field 254 means 2^127, and the last of 23 fraction bits is worth 2^(127-23) =
    // 2^104.
    EXPECT_TRUE(has(decoded(0x7F7FFFFF), "ULP（与下一个数的间距）：2^104 = "));
    EXPECT_FALSE(has(decoded(0x7F800000), "上一个浮点数")); // infinities and NaN sit nowhere
    EXPECT_FALSE(has(decoded(0x7FC00000), "舍入区间"));
    EXPECT_FALSE(has(pi, "IEEE 754 异常")); // only after encoding, from the typed value
}

// The typed value rounded once: 1.000488281251 is a hair above a half's
// halfway point, which rounding the single (exactly 1.00048828125) again would tie down.
TEST(SingleSummary, NarrowerFormatsAfterEncoding) {
    std::string pi = encoded({u"+", u"3.14159", u"0"});
    // Between 2 and 4 the spacing is 2^-9 in binary16, 0.5 in E5M2 and 0.25 in E4M3, so 3.14159
    // goes to 3.140625, 3 and 3.25.
    EXPECT_TRUE(has(pi, "\n\n舍入误差（输入值减存储值）：-1.184E-07\n"
                        "IEEE 754 异常（舍入后检测极小）：不精确\n\n"
                        "由输入值直接舍入到其他格式（各舍入一次，平局取偶）：\n"
                        "双精度（binary64）：0x400921F9F01B866E = 3.14159（不精确）\n"
                        "半精度（binary16）：0x4248 = 3.140625（不精确）\n"
                        "bfloat16：0x4049 = 3.140625（不精确）\n"
                        "TF32（32 位字，低 13 位为 0）：0x40490000 = 3.140625（不精确）\n"
                        "FP8 E5M2：0x42 = 3（不精确）\n"
                        "FP8 E4M3：0x45 = 3.25（不精确）"))
        << pi;
    // Rounding by way of the single would give 0x3C00 here.
    EXPECT_TRUE(has(encoded({u"+", u"1.000488281251", u"0"}), "半精度（binary16）：0x3C01 = "));
    // 100000 lies beyond 65504, the largest finite binary16 value.
    EXPECT_TRUE(
        has(encoded({u"+", u"1", u"5"}), "半精度（binary16）：0x7C00 = +Infinity（上溢、不精确）"));
    // Past 448 the two conversions of E4M3 part.
    std::string large = encoded({u"+", u"500", u"0"});
    // 500 fits a single exactly, so this line reports no exception although the narrower formats
    // below raise their own.
    EXPECT_TRUE(has(large, "IEEE 754 异常（舍入后检测极小）：无（精确）\n")) << large;
    // E5M2 steps by 64 here, and 500 is nearer to 512 than to 448. E4M3 has no infinity, so
    // overflow gives either its maximum or NaN.
    EXPECT_TRUE(has(large, "FP8 E5M2：0x60 = 512（不精确）\n"
                           "FP8 E4M3（饱和）：0x7E = 448（上溢、不精确）\n"
                           "FP8 E4M3（不饱和）：0x7F = NaN（上溢、不精确）"))
        << large;
    // The smallest single is about 1.4E-45, so 1E-45 rounds up to it: tiny and inexact, hence
    // underflow.
    std::string tiny = encoded({u"+", u"1", u"-45"});
    EXPECT_TRUE(has(tiny, "IEEE 754 异常（舍入后检测极小）：下溢、不精确\n")) << tiny;
    // The same value is a normal double, so only inexact is reported.
    EXPECT_TRUE(has(tiny, "双精度（binary64）：0x3696D601AD376AB9 = 1e-45（不精确）")) << tiny;
}

// After 十进制 the single itself goes to the other formats: the double exactly.
TEST(SingleSummary, OtherFormatsOfTheSingle) {
    std::string pi = decoded(0x40490FD0);
    EXPECT_TRUE(has(pi, "\n\n由单精度值舍入到其他格式（双精度恰好等于它）：\n"
                        "双精度（binary64）：0x400921FA00000000 = 3.141590118408203（精确）\n"
                        "半精度（binary16）：0x4248 = 3.140625（不精确）"))
        << pi;
    EXPECT_TRUE(has(decoded(0xFF800000), "FP8 E4M3（饱和）：0xFE = -448（上溢、不精确）\n"
                                         "FP8 E4M3（不饱和）：0xFF = NaN（上溢、不精确）"));
    EXPECT_TRUE(has(decoded(0x7F800001), "半精度（binary16）：0x7E00 = NaN（无效运算）\n"));
    EXPECT_TRUE(has(decoded(0xFFC00000), "半精度（binary16）：0xFE00 = NaN\n"));
}

TEST(SingleSummary, RoundingErrorAfterEncoding) {
    EXPECT_TRUE(has(encoded({u"+", u"3.14159", u"0"}), "\n舍入误差（输入值减存储值）：-1.184E-07"));
    // 2 × 10^0.5 is irrational, so the error can only be approximate and carries the ≈ sign.
    EXPECT_TRUE(has(encoded({u"+", u"2", u"0.5"}), "舍入误差（输入值减存储值）：≈-7.67E-08"));
    // The typed value differs from the stored 1 by 10^-901, for which the summary gives just an
    // upper bound.
    Text longer = u"1." + Text(900, u'0') + u"1";
    EXPECT_TRUE(
        has(encoded({u"+", longer, u"0"}), "舍入误差（输入值减存储值）：绝对值小于 1E-793"));
}

TEST(SingleSummary, IncompleteBitFieldsDescribeNoSingle) {
    EXPECT_EQ(singlesummary(std::nullopt).toStdString(),
              "位域不是完整的 1 + 8 + 23 位二进制数字，没有可以说明的单精度数。");
    // A fraction of one digit instead of 23 must end in the same text as no details at all.
    EXPECT_EQ(singlesummary(decodeddetails(decodesingle({u"0", u"01111111", u"1"}))),
              singlesummary(std::nullopt));
}
