// The working against the conversions themselves: the pattern it arrives at
// is encodesingle's, its guard, round and sticky bits are those of the exact
// value, and after 十进制 its exact value and output are the details' and the
// decoder's.
#include "conversion/conversion.h"
#include "details/singledetails.h"
#include "oracle.h"
#include "rounding/rational.h"
#include "texts.h"
#include "working/conversionsteps.h"

#include <algorithm>
#include <atomic>
#include <bit>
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
    // Both sides are multiplied by the denominator, and a negative shift moves to the left side,
    // so whole numbers are compared and nothing is rounded: 1/10 against 3 × 2^-5 becomes 32
    // against 30, a positive result.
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
    std::optional<EncodeSteps> steps = encodesteps(outcome);
    if (outcome.message) {
        // The one message that may come with steps is msgUnknown for a value too large for a
        // single; such steps must be of the overflow kind and hold no result.
        if (*outcome.message == msgUnknown && steps && !steps->result &&
            steps->kind == EncodeSteps::Kind::overflow)
            return {};
        return "a message, and steps that do not say overflow";
    }
    if (!steps || !steps->result)
        return "no steps";
    if (steps->result->bits() != outcome.single.bits())
        return "steps give " + bitstext(steps->result->bits()) + ", encodesingle " +
               utf8(outcome.bits());

    // The single at or toward zero from the value, and what lies past it, in
    // quarters of its last place.
    Rational v = exactrational(outcome.typed);
    // comparewith works on magnitudes, so the sign bit is cleared first; a negative number then
    // rounds up when it moves away from zero.
    std::uint32_t stored = outcome.single.bits() & ~binary32::kSignMask;
    Single s(stored);
    bool above = comparewith(v, s.significand(), s.power()) < 0;
    // One less in the pattern is the next single toward zero, across a power of two as well:
    // 0x3F800000 - 1 is 0x3F7FFFFF. It cannot wrap below 0, because no magnitude lies below a
    // stored zero.
    Single lower(above ? stored - 1 : stored);
    std::uint32_t m = lower.significand();
    int q = lower.power();
    // Guard asks whether the value reaches m + 1/2 units of the last place, round whether it
    // reaches a further quarter, and sticky whether anything is left after both. For 0.1 the value
    // is 13421772.8 units of 2^-27, so m is 13421772 and the rest of 0.8 gives 1, 1 and, with 0.05
    // left over, 1.
    bool guard = comparewith(v, 2 * m + 1, q - 1) >= 0;
    bool round = comparewith(v, 4 * m + 2 * guard + 1, q - 2) >= 0;
    bool sticky = comparewith(v, 4 * m + 2 * guard + round, q - 2) != 0;
    // Steps of the zero kind are excused from the three bits, but their pattern and rounding
    // direction are still compared.
    bool zero = steps->kind == EncodeSteps::Kind::zero;
    if (!zero && (steps->guard != guard || steps->round != round || steps->sticky != sticky))
        return "G R S " + std::to_string(steps->guard) + std::to_string(steps->round) +
               std::to_string(steps->sticky) + ", the value's " + std::to_string(guard) +
               std::to_string(round) + std::to_string(sticky);
    // An exact value is not above its lower neighbour's reach, so `above` is false and the steps
    // must not claim a round up.
    if (steps->roundup != above)
        return above ? "rounded up, steps say 舍去" : "rounded down, steps say 进一";
    return {};
}

std::string checkdecode(const BinaryFields& fields) {
    DecodeOutcome outcome = decodesingle(fields);
    std::optional<DecodeSteps> steps = decodesteps(fields);
    // The test is on the output, not the message: a zero divisor gives both, and its steps are
    // still required.
    if (outcome.output().empty())
        return steps ? "steps for a Message alone" : "";
    if (!steps)
        return "no steps";
    if (steps->output != outcome.output())
        return "output " + utf8(steps->output) + ", decoder " + utf8(outcome.output());
    // The exact value is compared only where the decoder's details exist.
    if (auto details = decodeddetails(outcome); details && steps->exact != details->exact)
        return "exact " + utf8(steps->exact) + ", details " + utf8(details->exact);
    return {};
}

// `from` counts from the sign bit, the first character of the bit text.
Text sub(std::uint32_t bits, int from, int count) {
    return u16(bitstext(bits).substr(from, count));
}

// Checks one pattern in both directions: its three bit fields through the decoder, then, if it is
// finite, its decimal form through the encoder. Returns empty when both agree, else the problem
// with the direction or decimal it arose from.
std::string checkpattern(std::uint32_t bits) {
    std::string problem = checkdecode({sub(bits, 0, 1), sub(bits, 1, 8), sub(bits, 9, 23)});
    if (!problem.empty())
        return "十进制: " + problem;
    float value = std::bit_cast<float>(bits);
    if (!std::isfinite(value))
        return {};
    char buffer[32];
    // Nine significant digits tell any two singles apart. A negative value keeps its minus in the
    // mantissa, under a sign field of +: -1 becomes the mantissa -1.00000000 and the exponent +00.
    std::snprintf(buffer, sizeof buffer, "%.8e", static_cast<double>(value));
    std::string decimal = buffer;
    auto e = decimal.find('e');
    problem = checkencode({u"+", u16(decimal.substr(0, e)), u16(decimal.substr(e + 1))});
    return problem.empty() ? problem : decimal + ": " + problem;
}

struct Case {
    std::string sign, mantissa, exponent;
    // 0xFFFFFFFF can serve as the overflow mark because it is a NaN pattern, which no number typed
    // here encodes to.
    std::uint32_t bits; // what the steps store; 0xFFFFFFFF for an overflow
    std::string shows;  // a line the working holds
};

} // namespace

TEST(ConversionSteps, EveryStridedPattern) {
    // Every n-th pattern (TESSARIN_PATTERN_STRIDE), spread over the cores.
    const char* setting = std::getenv("TESSARIN_PATTERN_STRIDE");
    // atol gives 0 for a setting that is no number; the lower bound of 1 keeps the loops below
    // advancing.
    const std::uint64_t kStride = std::max(1L, setting ? std::atol(setting) : 251L);
    constexpr std::uint64_t kTotal = 1ULL << 32;
    // hardware_concurrency may return 0 when the count is unknown, and at least one worker must
    // run.
    const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<int> failures{0};
    std::mutex report;
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&, w] {
            // The workers take interleaved multiples of the stride: with stride 251 and four
            // workers, worker 1 checks 251, 1255, 2259 and so on. Together they cover each
            // multiple below 2^32 once. The counter has 64 bits, so it can pass 2^32 and end the
            // loop.
            for (std::uint64_t p = w * kStride; p < kTotal; p += workers * kStride) {
                std::string problem = checkpattern(static_cast<std::uint32_t>(p));
                // Every failure is counted, but only the first 20 are reported. The increment must
                // stay after the test for a problem, or good patterns would count too.
                if (!problem.empty() && failures++ < 20) {
                    std::lock_guard lock(report);
                    ADD_FAILURE() << bitstext(static_cast<std::uint32_t>(p)) << ": " << problem;
                }
            }
        });
    // The threads use this test's locals by reference, so all must finish before the count is read
    // and the locals go away.
    for (auto& t : pool)
        t.join();
    EXPECT_EQ(failures, 0);
}

TEST(ConversionSteps, HardCases) {
    const std::string thousands = "0." + std::string(9999, '3');
    // Several rows stand in pairs on either side of a limit. 1 + 2^-24 is a tie that goes down to
    // the even 0x3F800000, while 1 + 3 × 2^-24 goes up to 0x3F800002. 2^128 − 2^103 overflows, and
    // the integer one below it gives the largest single. 2^-150 is a tie that goes to zero, and a
    // slightly larger value gives the smallest subnormal.
    const Case cases[] = {
        {"+", "0.1", "0", 0x3DCCCCCD, "二进制：0.0(0011)…"},
        {"-", "0.75", "0", 0xBF400000, "小数部分有限：二进制展开在小数点后第 2 位结束。"},
        {"+", "3.14159", "0", 0x40490FD0, "周期 2500 位"},
        {"+", "-1.5", "0", 0xBFC00000, "符号位"},
        {"-", "-1.5", "0", 0x3FC00000, "s = 0"},
        {"+", "0.3333333333", "0", 0x3EAAAAAB, "周期 7812500 位"},
        {"+", "1.000000059604644775390625", "0", 0x3F800000,
         "恰好是末位的一半（平局），取偶数：末位为 0 → 舍去"},
        {"+", "1.000000178813934326171875", "0", 0x3F800002,
         "恰好是末位的一半（平局），取偶数：末位为 1 → 进一"},
        {"+", "0.99999999", "0", 0x3F800000, "重新规格化为 1.000…0 × 2^0"},
        {"+", "16777215.5", "0", 0x4B800000, "进一一直进位"},
        {"+", "3.4028234663852886", "38", 0x7F7FFFFF, "= 254 = 11111110"},
        {"+", "340282356779733661637539395458142568447", "", 0x7F7FFFFF, "舍去"},
        {"+", "340282356779733661637539395458142568448", "", 0xFFFFFFFF, "2^128 − 2^103"},
        {"-", "3.4028236", "38", 0xFFFFFFFF, "符号位 s = 1"},
        {"+", "３．５", "38", 0xFFFFFFFF, "可能溢出了"},
        {"-", "1", "400", 0xFFFFFFFF, "符号位 s = 1"},
        {"+", "1.1754943508222875", "-38", 0x00800000, "进一一直进位到阶码"},
        {"+", "1.17549435082228750797", "-38", 0x00800000, "E = e + 127 = -126 + 127 = 1"},
        {"+", "1.1754942", "-38", 0x007FFFFF, "进一后尾数：11111111111111111111111"},
        {"+", "1", "-40", 0x000116C2, "非规格化数"},
        {"+",
         "1."
         "40129846432481707092372958328991613128026194187651577175706828388979108268586060148663818"
         "836212158203125",
         "-45", 0x00000001, "有效位只剩 1 位"},
        {"+", "1.401298464324817", "-45", 0x00000001, "最高的 1 已低于 2^-149"},
        {"+",
         "7."
         "00649232162408535461864791644958065640130970938257885878534141944895541342930300743319094"
         "181060791015625",
         "-46", 0x00000000, "舍入到零"},
        {"+", "7.0064923216240854", "-46", 0x00000001, "进一"},
        {"-", "1", "-50", 0x80000000, "舍入到零"},
        {"-", "0", "", 0x80000000, "零"},
        {"+", "0x1.8p1", "", 0x40400000, "十六进制数字逐个写成 4 位二进制"},
        {"+", "0x1.ffffffp0", "", 0x40000000, "重新规格化为 1.000…0 × 2^1"},
        {"+", "0x1.fffffe8p0", "", 0x3FFFFFFF, "G = 0"},
        {"+", "2", "0.5", 0x40CA62C2, "先以双精度计算"},
        {"+", "１．５", "0", 0x3FC00000, "全角"},
        {"+", "1e5", "0", 0x47C35000, "尾数中的 e"},
        {"+", "13.625", "0", 0x415A0000, "13 ÷ 2 = 6 余 1"},
        {"+", thousands, "0", 0x3EAAAAAB, "尾数超过 800 位有效数字"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sign + " " + c.mantissa.substr(0, 40) + " E " + c.exponent);
        DecimalFields fields{u16(c.sign), u16(c.mantissa), u16(c.exponent)};
        // Escapes fix the field's code units, so the full-width rows do not depend on how u16
        // converts the table's bytes.
        if (c.mantissa == "１．５")
            fields.mantissa = u"\uFF11\uFF0E\uFF15";
        if (c.mantissa == "３．５")
            fields.mantissa = u"\uFF13\uFF0E\uFF15";
        EXPECT_EQ(checkencode(fields), "");
        std::optional<EncodeSteps> steps = encodesteps(encodesingle(fields));
        // This leaves the whole test at the first case without steps, since the lines below
        // dereference them.
        ASSERT_TRUE(steps);
        if (c.bits == 0xFFFFFFFF)
            EXPECT_FALSE(steps->result);
        else
            EXPECT_EQ(steps->result.value_or(Single(0xFFFFFFFF)).bits(), c.bits);
        EXPECT_NE(utf8(steps->text).find(c.shows), std::string::npos) << utf8(steps->text);
    }
}

TEST(ConversionSteps, NoStepsForOtherMessages) {
    EXPECT_FALSE(encodesteps(encodesingle({u"x", u"1", u"0"})));
    // Here the power itself is beyond the double range, so no number was read to explain. A power
    // of 400 can be read, and HardCases expects overflow steps for it.
    EXPECT_FALSE(encodesteps(encodesingle({u"+", u"1", u"1e999"})));
    EXPECT_FALSE(decodesteps({u"2", u"01111111", u"0"}));
}

// A power of ten far out is written as one, never spelled out in zeros.
TEST(ConversionSteps, FarPowersStayShort) {
    // The large powers overflow and the negative ones round to zero, so both ends are covered, in
    // decimal and hexadecimal notation and with a full-width digit.
    const DecimalFields cases[] = {{u"+", u"1", u"99999"},
                                   {u"-", u"\uFF11", u"99999"},
                                   {u"+", u"7e999999999", u""},
                                   {u"+", u"1", u"-99999"},
                                   {u"+", u"0x1p-99999", u""}};
    for (const DecimalFields& fields : cases) {
        SCOPED_TRACE(utf8(fields.mantissa) + " E " + utf8(fields.exponent));
        EXPECT_EQ(checkencode(fields), "");
        std::optional<EncodeSteps> steps = encodesteps(encodesingle(fields));
        ASSERT_TRUE(steps);
        // Spelled out, 10^99999 alone would take 100000 digits, far over this limit.
        EXPECT_LT(steps->text.size(), 2000u) << utf8(steps->text);
    }
}

TEST(ConversionSteps, DecodeCases) {
    struct DecodeCase {
        BinaryFields fields;
        std::string shows;
    };
    // The fraction field is not limited to 0 and 1: a lone 2 counts as 2 × 2^-1, and e-999 leads
    // to the zero divisor case, which still has output and steps. The last row has an invisible
    // character among its eight exponent bits, which must not count toward the length.
    const DecodeCase cases[] = {
        {{u"0", u"01111111", u"00000000000000000000001"}, "最短写法是 1.0000001"},
        {{u"1", u"10000000", u"10010010000111111011011"}, "e = E − 127 = 128 − 127 = 1"},
        {{u"0", u"00000000", u"00000000000000000000001"}, "e = −126"},
        {{u"1", u"00000000", u"00000000000000000000000"}, "零"},
        {{u"0", u"11111111", u"00000000000000000000000"}, "无穷大"},
        {{u"0", u"11111111", u"10000000000000000000000"}, "安静 NaN"},
        {{u"0", u"11111111", u"00000000000000000000001"}, "发信号 NaN"},
        {{u"0", u"01111111", u"00000000000000000000002"}, "比 1 多出 1 × 2^-23"},
        {{u"0", u"01111111", u"2"}, "计作 2 × 2^-1"},
        {{u"0", u"01111110", u"e-999"}, "出现了除数为零的情况"},
        {{u"0", u"0111111\u200B1", u"00000000000000000000001"}, "最短写法"},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(utf8(c.fields.exponentbits) + " " + utf8(c.fields.fractionbits));
        // The comparison with decodesingle supplies the expected output, so a row lists just the
        // line its working must hold.
        EXPECT_EQ(checkdecode(c.fields), "");
        std::optional<DecodeSteps> steps = decodesteps(c.fields);
        ASSERT_TRUE(steps);
        EXPECT_NE(utf8(steps->text).find(c.shows), std::string::npos) << utf8(steps->text);
    }
}
