// The working as records, against the conversions themselves and independent
// roundings: the pattern it arrives at is encodesingle's (and, in other
// directions and the double, the C library's), its guard, round and sticky
// bits are those of the exact value, and after 十进制 its exact value and
// output are the details' and the decoder's. Then what the writers say of
// the cases students are misled by.
#include "conversion/conversion.h"
#include "details/singledetails.h"
#include "oracle.h"
#include "rounding/rational.h"
#include "texts.h"
#include "working/decodeworking.h"
#include "working/encodeworking.h"
#include "writers/phrases.h"
#include "writers/writers.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cfenv>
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

// The sign of |v| − multiple × 2^shift.
int comparewith(const Rational& v, std::uint32_t multiple, int shift) {
    BigNumber left = v.numerator, right = v.denominator;
    right.multiply(multiple);
    if (shift >= 0)
        right.shiftleft(static_cast<std::size_t>(shift));
    else
        left.shiftleft(static_cast<std::size_t>(-shift));
    return compare(left, right);
}

// Empty when the working of 二进制 on these fields agrees with the conversion
// and the exact value; else what differs.
std::string checkencode(const DecimalFields& fields) {
    EncodeOutcome outcome = encodesingle(fields);
    std::optional<EncodeWorking> working = encodeworking(outcome);
    if (outcome.message) {
        if (*outcome.message == msgUnknown && working && working->refused())
            return {};
        return "a message, and a working that does not overflow";
    }
    if (!working)
        return "no working";
    if (working->result.bits != outcome.single.bits())
        return "the working gives " + bitstext(static_cast<std::uint32_t>(working->result.bits)) +
               ", encodesingle " + utf8(outcome.bits());
    if (working->path != EncodeWorking::Path::finite)
        return {};

    // The single at or toward zero from the value, and what lies past it, in
    // quarters of its last place.
    Rational v = exactrational(outcome.typed);
    std::uint32_t stored = outcome.single.bits() & ~binary32::kSignMask;
    Single s(stored);
    bool above = comparewith(v, s.significand(), s.power()) < 0;
    Single lower(above ? stored - 1 : stored);
    std::uint32_t m = lower.significand();
    int q = lower.power();
    bool guard = comparewith(v, 2 * m + 1, q - 1) >= 0;
    bool round = comparewith(v, 4 * m + 2 * guard + 1, q - 2) >= 0;
    bool sticky = comparewith(v, 4 * m + 2 * guard + round, q - 2) != 0;
    const RoundingRecord& r = *working->rounding;
    if (r.guard != guard || r.round != round || r.sticky != sticky)
        return "G R S " + std::to_string(r.guard) + std::to_string(r.round) +
               std::to_string(r.sticky) + ", the value's " + std::to_string(guard) +
               std::to_string(round) + std::to_string(sticky);
    // Where the picture puts the value: in the quarter the guard and round
    // bits name, on its start only when nothing else is dropped.
    double quarters = r.position * 4;
    if (int(quarters) != 2 * guard + round || (!sticky && quarters != int(quarters)) ||
        r.position >= 1)
        return "position " + std::to_string(r.position) + " for G R S " + std::to_string(guard) +
               std::to_string(round) + std::to_string(sticky);
    if (r.roundup != above)
        return above ? "rounded up, the working says 舍去"
                     : "rounded down, the working says 末位加 1";
    // The expansion's bits say the same as the decision.
    if (working->expansion) {
        const BinaryExpansion& x = *working->expansion;
        std::string all = x.integerbits + x.fractionbits;
        auto first = static_cast<std::int64_t>(all.find('1'));
        std::int64_t e = static_cast<std::int64_t>(x.integerbits.size()) - 1 - first;
        if (e != working->normal->exponent)
            return "the expansion's leading 1 at 2^" + std::to_string(e) + ", normalised at 2^" +
                   std::to_string(working->normal->exponent);
    }
    return {};
}

std::string checkdecode(const BinaryFields& fields) {
    DecodeOutcome outcome = decodesingle(fields);
    std::optional<DecodeWorking> working = decodeworking(fields, outcome);
    if (outcome.output().empty())
        return working ? "a working for a Message alone" : "";
    if (!working)
        return "no working";
    const auto* pattern = std::get_if<PatternWorking>(&*working);
    if (!pattern)
        return outcome.single ? "a whole pattern weighed as characters" : "";
    if (pattern->output != outcome.output())
        return "output " + utf8(pattern->output) + ", decoder " + utf8(outcome.output());
    auto details = decodeddetails(outcome);
    if (details && !details->exact.empty() &&
        decimaltext(pattern->exact, kAllDigits) != details->exact)
        return "exact " + utf8(decimaltext(pattern->exact, kAllDigits)) + ", details " +
               utf8(details->exact);
    return {};
}

Text sub(std::uint32_t bits, int from, int count) {
    return u16(bitstext(bits).substr(from, count));
}

// A single's nine digits read back in every IEEE direction and as a double:
// the working's result is strtof's and strtod's under fesetround.
std::string checkdirections(const std::string& mantissa, const std::string& power) {
    const std::string text = mantissa + "e" + power;
    EncodeOutcome outcome = encodesingle({u"+", u16(mantissa), u16(power)});
    if (outcome.message)
        return {};
    struct Mode {
        Direction direction;
        int fenv;
    };
    const Mode modes[] = {{Direction::nearesteven, FE_TONEAREST},
                          {Direction::towardzero, FE_TOWARDZERO},
                          {Direction::up, FE_UPWARD},
                          {Direction::down, FE_DOWNWARD}};
    for (const Mode& mode : modes) {
        std::fesetround(mode.fenv);
        float single = std::strtof(text.c_str(), nullptr);
        double twice = std::strtod(text.c_str(), nullptr);
        std::fesetround(FE_TONEAREST);
        EncodeWorking s = encodeworking(outcome.typed, Precision::single, mode.direction);
        EncodeWorking d = encodeworking(outcome.typed, Precision::double_, mode.direction);
        if (s.result.bits != std::bit_cast<std::uint32_t>(single))
            return "single, direction " + std::to_string(static_cast<int>(mode.direction));
        if (d.result.bits != std::bit_cast<std::uint64_t>(twice))
            return "double, direction " + std::to_string(static_cast<int>(mode.direction));
    }
    return {};
}

std::string checkpattern(std::uint32_t bits) {
    std::string problem = checkdecode({sub(bits, 0, 1), sub(bits, 1, 8), sub(bits, 9, 23)});
    if (!problem.empty())
        return "十进制: " + problem;
    float value = std::bit_cast<float>(bits);
    if (!std::isfinite(value))
        return {};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.8e", static_cast<double>(value));
    std::string decimal = buffer;
    auto e = decimal.find('e');
    problem = checkencode({u"+", u16(decimal.substr(0, e)), u16(decimal.substr(e + 1))});
    if (problem.empty() && bits % 61 == 0)
        problem = checkdirections(decimal.substr(0, e), decimal.substr(e + 1));
    return problem.empty() ? problem : decimal + ": " + problem;
}

std::string plain(const EncodeWorking& working) {
    return utf8(plaintext(phrase(working)));
}

EncodeWorking worked(std::u16string_view sign, std::u16string_view mantissa,
                     std::u16string_view exponent, Precision precision = Precision::single,
                     Direction direction = Direction::nearesteven) {
    EncodeOutcome outcome = encodesingle({Text(sign), Text(mantissa), Text(exponent)});
    return encodeworking(outcome.typed, precision, direction);
}

} // namespace

TEST(Working, EveryStridedPattern) {
    // Every n-th pattern (TESSARIN_PATTERN_STRIDE), spread over the cores.
    const char* setting = std::getenv("TESSARIN_PATTERN_STRIDE");
    const std::uint64_t kStride = std::max(1L, setting ? std::atol(setting) : 251L);
    constexpr std::uint64_t kTotal = 1ULL << 32;
    const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<int> failures{0};
    std::mutex report;
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&, w] {
            for (std::uint64_t p = w * kStride; p < kTotal; p += workers * kStride) {
                std::string problem = checkpattern(static_cast<std::uint32_t>(p));
                if (!problem.empty() && failures++ < 20) {
                    std::lock_guard lock(report);
                    ADD_FAILURE() << bitstext(static_cast<std::uint32_t>(p)) << ": " << problem;
                }
            }
        });
    for (auto& t : pool)
        t.join();
    EXPECT_EQ(failures, 0);
}

// The records of the hard cases: where the point goes, what the rounding
// decides and where the exponent lands.
TEST(Working, HardCases) {
    const std::string thousands = "0." + std::string(9999, '3');
    using Path = EncodeWorking::Path;
    struct Case {
        std::string sign, mantissa, exponent;
        std::uint32_t bits;
        Path path;
        bool belownormal, exact, tie, roundup, carry, subnormal, carriedtonormal, overflow;
    };
    const Case cases[] = {
        {"+", "0.1", "0", 0x3DCCCCCD, Path::finite, 0, 0, 0, 1, 0, 0, 0, 0},
        {"-", "0.75", "0", 0xBF400000, Path::finite, 0, 1, 0, 0, 0, 0, 0, 0},
        {"+", "20.59375", "0", 0x41A4C000, Path::finite, 0, 1, 0, 0, 0, 0, 0, 0},
        {"-", "-1.5", "0", 0x3FC00000, Path::finite, 0, 1, 0, 0, 0, 0, 0, 0},
        {"+", "1.000000059604644775390625", "0", 0x3F800000, Path::finite, 0, 0, 1, 0, 0, 0, 0, 0},
        {"+", "1.000000178813934326171875", "0", 0x3F800002, Path::finite, 0, 0, 1, 1, 0, 0, 0, 0},
        {"+", "0.99999999", "0", 0x3F800000, Path::finite, 0, 0, 0, 1, 1, 0, 0, 0},
        {"+", "3.4028234663852886", "38", 0x7F7FFFFF, Path::finite, 0, 0, 0, 0, 0, 0, 0, 0},
        {"+", "340282356779733661637539395458142568447", "", 0x7F7FFFFF, Path::finite, 0, 0, 0, 0,
         0, 0, 0, 0},
        {"+", "340282356779733661637539395458142568448", "", 0x7F800000, Path::finite, 0, 0, 1, 1,
         1, 0, 0, 1},
        {"-", "3.4028236", "38", 0xFF800000, Path::finite, 0, 0, 0, 1, 1, 0, 0, 1},
        {"-", "1", "400", 0xFF800000, Path::finite, 0, 0, 0, 1, 0, 0, 0, 1},
        {"+", "1.17549435", "-38", 0x00800000, Path::finite, 1, 0, 0, 1, 1, 0, 1, 0},
        {"+", "1.1754942", "-38", 0x007FFFFF, Path::finite, 1, 0, 0, 1, 0, 1, 0, 0},
        {"+", "1", "-40", 0x000116C2, Path::finite, 1, 0, 0, 0, 0, 1, 0, 0},
        {"+", "7.0064923216240854", "-46", 0x00000001, Path::finite, 1, 0, 0, 1, 0, 1, 0, 0},
        {"-", "1", "-50", 0x80000000, Path::finite, 1, 0, 0, 0, 0, 1, 0, 0},
        {"-", "0", "", 0x80000000, Path::zero, 0, 0, 0, 0, 0, 0, 0, 0},
        {"+", "0x1.ffffffp0", "", 0x40000000, Path::finite, 0, 0, 1, 1, 1, 0, 0, 0},
        {"-", "1e300", "10.5", 0xFF800000, Path::infinite, 0, 0, 0, 0, 0, 0, 0, 0},
        {"+", thousands, "0", 0x3EAAAAAB, Path::finite, 0, 0, 0, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sign + " " + c.mantissa.substr(0, 40) + " E " + c.exponent);
        EncodeWorking w = worked(u16(c.sign), u16(c.mantissa), u16(c.exponent));
        EXPECT_EQ(w.result.bits, c.bits);
        ASSERT_EQ(w.path, c.path);
        if (c.path != Path::finite)
            continue;
        EXPECT_EQ(w.normal->belownormal, c.belownormal);
        EXPECT_EQ(w.rounding->exact, c.exact);
        EXPECT_EQ(w.rounding->tie, c.tie);
        EXPECT_EQ(w.rounding->roundup, c.roundup);
        EXPECT_EQ(w.rounding->carry, c.carry);
        EXPECT_EQ(w.exponent->subnormal, c.subnormal);
        EXPECT_EQ(w.exponent->carriedtonormal, c.carriedtonormal);
        EXPECT_EQ(w.exponent->overflow, c.overflow);
    }
}

TEST(Working, NoneForOtherMessages) {
    EXPECT_FALSE(encodeworking(encodesingle({u"x", u"1", u"0"})));
    EXPECT_FALSE(encodeworking(encodesingle({u"+", u"1", u"1e999"})));
    BinaryFields bad{u"2", u"01111111", u"0"};
    EXPECT_FALSE(decodeworking(bad, decodesingle(bad)));
}

// A power of ten far out is written as one, never spelled out in zeros.
TEST(Working, FarPowersStayShort) {
    const DecimalFields cases[] = {{u"+", u"1", u"99999"},
                                   {u"-", u"\uFF11", u"99999"},
                                   {u"+", u"7e999999999", u""},
                                   {u"+", u"1", u"-99999"},
                                   {u"+", u"0x1p-99999", u""}};
    for (const DecimalFields& fields : cases) {
        SCOPED_TRACE(utf8(fields.mantissa) + " E " + utf8(fields.exponent));
        EXPECT_EQ(checkencode(fields), "");
        auto working = encodeworking(encodesingle(fields));
        ASSERT_TRUE(working);
        EXPECT_LT(plain(*working).size(), 6000u) << plain(*working);
    }
}

// What the working says where students were misled, and what the exam asks.
TEST(Working, WhatTheWritersSay) {
    struct Case {
        std::u16string_view sign, mantissa, exponent;
        std::string says;
        std::string never = "\x01";
    };
    const std::u16string thousands = u"0." + std::u16string(9999, u'3');
    const Case cases[] = {
        {u"+", u"20.59375", u"0", "数为正，符号位 s = 0", "合"},
        {u"+", u"-0.75", u"0", "尾数本身也带负号：合起来数为负，符号位 s = 1"},
        {u"+", u"0.1", u"0.5", "三次舍入"},
        {u"+", u"0.1", u"0.5", "这是双精度数的展开"},
        {u"+", thousands, u"0", "（按保留的数字计）"},
        {u"-", u"0.75", u"0", "精确，无需舍入", "舍去"},
        {u"+", u"20.59375", u"0", "1.010010011 × 2^4（", "…"},
        {u"+", u"1.17549435", u"-38", "舍入之后再看是规格化数还是非规格化数", "，是非规格化数"},
        {u"+", u"1.17549435", u"-38", "成为规格化数 1.000…0 × 2^-126"},
        {u"+", u"3.4028236", u"38", "重新规格化为 1.000…0 × 2^128"},
        {u"+", u"3.4028236", u"38", "E = e + 127 = 128 + 127 = 255 = 11111111"},
        {u"+", u"3.4028236", u"38", "上溢"},
        {u"+", u"1", u"-40", "0.(132 个 0)1000101101"},
        {u"+", u"1", u"-40", "下溢"},
        {u"+", u"0.1", u"0", "-1.49 × 10^-9", "E-"},
        {u"+", u"1.000000059604644775390625", u"0", "正好是末位的一半（中间值）", "平局"},
        {u"+", u"0.1", u"0", "末位加 1", "进一"},
        {u"+", u"20.59375", u"0", "0100 0001 1010 0100 1100 0000 0000 0000 = 41A4C000H"},
        {u"+", u"20.59375", u"0", "真值"},
        {u"+", u"20.59375", u"0", "不是传统移码的 2^7 = 128"},
        {u"+", u"20.59375", u"0", "最大的有限数 (2 - 2^-23) × 2^127"},
        {u"-", u"1e300", u"10.5", "符号位 s = 1", "数为正"},
    };
    for (const Case& c : cases) {
        std::string text = plain(worked(c.sign, c.mantissa, c.exponent));
        SCOPED_TRACE(utf8(Text(c.mantissa.substr(0, 20))) + " E " + utf8(Text(c.exponent)));
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        EXPECT_EQ(text.find(c.never), std::string::npos) << text;
    }

    struct DecodeCase {
        std::uint64_t bits;
        Precision precision;
        std::string says;
        std::string never = "\x01";
    };
    const DecodeCase decodes[] = {
        {0xC6400000, Precision::single, "真值 = -12288"},
        {0xC6400000, Precision::single, "1100  0110  0100  0000"},
        {0x41200000, Precision::single, "1010B = 5 × 2^1"},
        {0x7FC00000, Precision::single, "NaN 不是数，没有正负", "正数"},
        {0x7FA00000, Precision::single, "信号 NaN", "发信号"},
        {0x00000001, Precision::single, "2^-23 × 2^-126 = 2^-149", "2^-127"},
        {0x00000001, Precision::single, "而不是 0 - 127"},
        {0x3F7FC000, Precision::single, "2^-8 + …（共 9 个 2 的幂）", "2^-9"},
        {0x3F7F8000, Precision::single, "2^-7 + 2^-8", "…（共"},
        {0x400921FB54442D18, Precision::double_, "偏置值 1023"},
        {0x400921FB54442D18, Precision::double_, "+3.141592653589793"},
    };
    for (const DecodeCase& c : decodes) {
        std::string text =
            utf8(plaintext(phrase(DecodeWorking(patternworking(c.bits, c.precision)))));
        SCOPED_TRACE(c.bits);
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        EXPECT_EQ(text.find(c.never), std::string::npos) << text;
    }
}

// Every direction on the books' cases: 0舍1入 and 恒置1 by table, the IEEE
// ones against strtof and strtod.
TEST(Working, DirectionsAndTheDouble) {
    struct Case {
        std::u16string_view mantissa;
        Direction direction;
        std::uint32_t single;
    };
    const Case cases[] = {
        {u"0.1", Direction::towardzero, 0x3DCCCCCC},
        {u"0.1", Direction::up, 0x3DCCCCCD},
        {u"-0.1", Direction::up, 0xBDCCCCCC},
        {u"-0.1", Direction::down, 0xBDCCCCCD},
        {u"0.1", Direction::nearestaway, 0x3DCCCCCD},
        {u"0.1", Direction::jam, 0x3DCCCCCD},
        {u"16777218", Direction::jam, 0x4B800001},
        {u"16777221", Direction::nearestaway, 0x4B800003},
        {u"3.5e38", Direction::towardzero, 0x7F7FFFFF},
        {u"-3.5e38", Direction::up, 0xFF7FFFFF},
    };
    for (const Case& c : cases) {
        Text m(c.mantissa);
        Text sign = m[0] == u'-' ? u"-" : u"+";
        if (m[0] == u'-')
            m.erase(0, 1);
        EXPECT_EQ(worked(sign, m, u"", Precision::single, c.direction).result.bits, c.single)
            << utf8(Text(c.mantissa)) << " " << static_cast<int>(c.direction);
    }
    for (const char* hard : {"0.1", "2.2250738585072011e-308", "4.9e-324", "1.7976931348623157e308",
                             "9007199254740993", "0.3333333333333333333333"}) {
        std::string text = hard;
        auto e = text.find('e');
        EXPECT_EQ(
            checkdirections(text.substr(0, e), e == std::string::npos ? "0" : text.substr(e + 1)),
            "")
            << hard;
    }
    EXPECT_NE(plain(worked(u"+", u"0.1", u"0", Precision::double_)).find("3FB999999999999AH"),
              std::string::npos);
}

TEST(Working, DecodeCases) {
    struct DecodeCase {
        BinaryFields fields;
        std::string shows;
    };
    const DecodeCase cases[] = {
        {{u"0", u"01111111", u"00000000000000000000001"}, "最短写法是 1.0000001"},
        {{u"1", u"10000000", u"10010010000111111011011"}, "e = E - 127 = 128 - 127 = 1"},
        {{u"0", u"00000000", u"00000000000000000000001"}, "e 取 1 - 127 = -126"},
        {{u"1", u"00000000", u"00000000000000000000000"}, "零"},
        {{u"0", u"11111111", u"00000000000000000000000"}, "+∞"},
        {{u"0", u"11111111", u"10000000000000000000000"}, "静默 NaN"},
        {{u"0", u"11111111", u"00000000000000000000001"}, "信号 NaN"},
        {{u"0", u"01111111", u"00000000000000000000002"}, "比 1 多出 1 × 2^-23"},
        {{u"0", u"01111111", u"2"}, "计作 2 × 2^-1"},
        {{u"0", u"01111110", u"e-999"}, "出现了除数为零的情况"},
        {{u"0", u"0111111\u200B1", u"00000000000000000000001"}, "最短写法"},
        // Read whole the fraction is a number beyond range; 十进制 weighs it past
        // the integer part only.
        {{u"0", u"10000010", u"601e70195713876"}, "1.尾数 × 2^e = 33"},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(utf8(c.fields.exponentbits) + " " + utf8(c.fields.fractionbits));
        EXPECT_EQ(checkdecode(c.fields), "");
        auto working = decodeworking(c.fields, decodesingle(c.fields));
        ASSERT_TRUE(working);
        std::string text = utf8(plaintext(phrase(*working)));
        EXPECT_NE(text.find(c.shows), std::string::npos) << text;
    }
}

// One document in each notation.
TEST(Working, Writers) {
    Document d;
    d.title(u"标题");
    d.heading(u"1. 步骤");
    d.line({words(u"s = "), code(u"0", Tone::sign), words(u" × "), power(u"2", u"-4")});
    d.line({code(u"0", Tone::sign), code(u"011 1", Tone::exponent), words(u" "),
            code(u"1", Tone::guard), code(u"0", Tone::round)});
    d.decision({words(u"G = 1 → "), strong(u"末位加 1")});
    d.table({{{words(u"0.1")}, {words(u"× 2 =")}}, {{words(u"…")}}});
    struct Case {
        Writer writer;
        std::string whole;
    };
    const Case cases[] = {
        {Writer::text,
         "标题\n\n1. 步骤\ns = 0 × 2^-4\n0011 1 10\n→ G = 1 → 末位加 1\n    0.1  × 2 =\n    …\n"},
        // Codes side by side make one; a decision's strong words alone are bold.
        {Writer::markdown, "# 标题\n\n## 1. 步骤\n\ns = `0` × 2<sup>-4</sup>\\\n`0011 1` `10`\n\n"
                           "> G = 1 → **末位加 1**\n\n"
                           "|   |   |\n| --- | --- |\n| 0.1 | × 2 = |\n| … |  |\n\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8(write(d, c.writer)), c.whole);
    std::string latex = utf8(write(d, Writer::latex));
    EXPECT_NE(latex.find("\\textcolor{signfield}{\\texttt{0}} $\\times$ $\\mathrm{2}^{-4}$"),
              std::string::npos)
        << latex;
    EXPECT_NE(latex.find("\\end{document}"), std::string::npos);
    std::string html = utf8(write(d, Writer::html));
    EXPECT_NE(html.find("color:#d0503f;\">0</span>"), std::string::npos) << html;
    EXPECT_NE(html.find("2<sup>-4</sup>"), std::string::npos) << html;
    EXPECT_NE(html.find("<td colspan=\"9\""), std::string::npos) << html;
}
