#include "conversion/fieldvalues.h"
#include "details/valuetexts.h"
#include "numbers/decimaltext.h"
#include "numbers/exactdecimal.h"
#include "numbers/primitives.h"
#include "reading/numberreader.h"
#include "working/binaryexpansion.h"
#include "working/conversionsteps.h"

#include <cmath>
#include <string>

namespace tessarin {
namespace {

constexpr int kBias = binary32::kExponentBias;
constexpr int kFractionBits = binary32::kFractionBits;
constexpr std::size_t kShownTerms = 8;

Text signed_(int value) {
    return widen(std::to_string(value));
}

Text section(int n, std::u16string_view title) {
    return u"\n" + number(static_cast<std::uint64_t>(n)) + u". " + Text(title) + u"\n";
}

Text quoted(const Text& text) {
    return u"“" + text + u"”";
}

// Every digit of a magnitude × its sign, as the details write exact values.
Text exacttext(bool negative, const ExactDecimal& exact) {
    Text sign = negative ? u"-" : u"";
    if (exact.digits.empty())
        return sign + u"0";
    return sign + widen(alldigits(exact.digits, exact.exponent));
}

// The seven digits and, when they name another single, the shortest text.
Text roundingstep(int n, std::u16string_view output, std::optional<Single> single) {
    Text out = section(n, u"输出");
    out += u"保留 7 位有效数字（就近舍入，平局向偶数），去掉末尾的 0：" + Text(output) + u"\n";
    if (single && single->isfinite() && !single->iszero()) {
        float back = tofloat(scandecimal(Text(output)));
        if (Single::of(back) != *single)
            out += u"这 7 位数字读回得到另一个单精度数 " + hexpattern(Single::of(back)) +
                   u"，不能确定这个数；能确定它的最短写法是 " + shortesttext(*single) + u"\n";
        else
            out += u"这 7 位数字读回仍是这个单精度数。\n";
    }
    return out;
}

DecodeSteps wholepattern(Single single, std::u16string_view output) {
    DecodeSteps steps;
    steps.output = Text(output);
    Single::Digits d = single.digits();
    Text out = u"拆分：符号位 s = " + Text(d.signbit()) + u"，阶码 E = " + Text(d.exponentbits()) +
               u"，尾数 f = " + Text(d.fractionbits()) + u"\n";
    out += section(1, u"符号位") + u"s = " + Text(d.signbit()) +
           (single.negative() ? u" → 负数\n" : u" → 正数\n");

    int field = single.exponentfield();
    std::uint32_t f = single.fraction();
    out += section(2, u"阶码（移码，偏置值 127）");
    out += Text(d.exponentbits()) + u" = " + signed_(field) + u"\n";
    switch (single.kind()) {
    case SingleKind::infinity:
        out += u"阶码全 1、尾数全 0：无穷大。\n" + section(3, u"输出") + steps.output + u"\n";
        steps.text = out;
        return steps;
    case SingleKind::nan:
        out += u"阶码全 1、尾数不全为 0：NaN（非数）。尾数最高位为 " +
               Text(single.isquietnan() ? u"1：安静 NaN（quiet NaN）"
                                        : u"0：发信号 NaN（signalling NaN）") +
               u"。\n" + section(3, u"输出") + steps.output + u"\n";
        steps.text = out;
        return steps;
    case SingleKind::zero:
        out += u"阶码全 0、尾数全 0：零（非规格化数的特例）。\n";
        break;
    case SingleKind::subnormal:
        out += u"阶码全 0：非规格化数，e = −126（不是 0 − 127），没有隐含位。\n";
        break;
    case SingleKind::normal:
        out += u"规格化数：e = E − 127 = " + signed_(field) + u" − 127 = " +
               signed_(field - kBias) + u"\n";
        break;
    }

    bool normal = single.kind() == SingleKind::normal;
    int e = normal ? field - kBias : binary32::kSmallestNormalExponent;
    Text fractiontext(d.fractionbits());
    auto lastone = fractiontext.find_last_of(u'1');
    Text shortfraction = lastone == Text::npos ? u"0" : fractiontext.substr(0, lastone + 1);
    Text lead = normal ? u"1" : u"0";
    out += section(3, normal ? u"尾数（隐含位 1）" : u"尾数（没有隐含位）");
    out += lead + u"." + fractiontext + u"（二进制）\n";
    Text terms = normal ? u"1" : u"";
    std::size_t count = 0;
    for (int k = 1; k <= kFractionBits; ++k) {
        if ((f >> (kFractionBits - k) & 1u) == 0)
            continue;
        if (++count <= kShownTerms)
            terms += (terms.empty() ? u"" : u" + ") + (u"2^-" + signed_(k));
    }
    if (count > kShownTerms)
        terms += u" + …（共 " + number(count) + u" 个 2 的幂）";
    if (terms.empty())
        terms = u"0";
    out += u"= " + terms + u"\n";
    out += u"= " + lead + u" + " + number(f) + u"/2^23 = " + number(single.significand()) +
           u"/8388608\n";

    ExactDecimal exact = exactdecimal(BigNumber(single.significand()), single.power());
    steps.exact = exacttext(single.negative(), exact);
    out += section(4, u"数值");
    out += u"(−1)^" + Text(d.signbit()) + u" × " + lead + u"." + shortfraction + u" × 2^" +
           signed_(e) + u" = " + steps.exact + u"\n";
    out += roundingstep(5, output, single);
    steps.text = out;
    return steps;
}

// Fields that are no whole pattern, weighed as 十进制 weighs them.
DecodeSteps typedfields(const BinaryFields& fields, const DecodeOutcome& outcome) {
    DecodeSteps steps;
    steps.output = Text(outcome.output());
    const Text& fraction = fields.fractionbits;
    Text out = u"这些字段不是 1 + 8 + 23 位的二进制数字：十进制按输入的字符逐个计算。\n";
    out += u"拆分：符号位 " + quoted(fields.signbit) + u"，阶码位 " + quoted(fields.exponentbits) +
           u"，尾数位 " + quoted(fraction) + u"（" + number(fraction.size()) + u" 个字符）\n";
    out += section(1, u"符号位") + u"s = " + fields.signbit +
           (fields.signbit == u"1" ? u" → 负数\n" : u" → 正数\n");
    int field = 0;
    for (char16_t c : fields.exponentbits)
        field = field << 1 | charval(c);
    out += section(2, u"阶码（移码，偏置值 127）");
    out += quoted(fields.exponentbits) + u" = " + signed_(field) + u"（不是数字的字符计作 0）\n";
    bool denormal = binary32::isdenormalfield(field);
    bool special = binary32::isspecialfield(field);
    int e = field - kBias;
    if (denormal)
        out += u"阶码全 0：非规格化数，e = −126，没有隐含位。\n";
    else if (special)
        out += u"阶码全 1：无穷大或 NaN。\n";
    else
        out += u"规格化数：e = E − 127 = " + signed_(e) + u"\n";

    out += section(3, u"尾数");
    out += u"每个字符按它的数值计：第 k 个字符的数字 d 计作 d × 2^-k。\n";
    std::size_t listed = 0;
    for (std::size_t k = 0; k < fraction.size(); ++k) {
        int value = charval(fraction[k]);
        bool binary = fraction[k] == u'0' || fraction[k] == u'1';
        if (binary || ++listed > kShownTerms)
            continue;
        Text place = u"第 " + number(k + 1) + u" 个字符 " + quoted(Text(1, fraction[k]));
        out += value == 0 ? place + u" 不是数字，计作 0\n"
                          : place + u" 计作 " + signed_(value) + u" × 2^-" + number(k + 1) +
                                (value > 1 ? u"，比 1 多出 " + signed_(value - 1) + u" × 2^-" +
                                                 number(k + 1) + u"\n"
                                           : Text(u"\n"));
    }
    if (listed > kShownTerms)
        out += u"…（共 " + number(listed) + u" 个不是 0 或 1 的字符）\n";

    double magnitude = 0;
    if (denormal)
        magnitude = fractionvalue(fraction) * powerof2(binary32::kSmallestNormalExponent);
    else if (!special)
        magnitude = normalmagnitude(fraction, e);
    out += section(4, u"数值");
    if (special) {
        out += fractionvalue(fraction) == 0 ? u"尾数为 0：无穷大。\n" : u"尾数不为 0：NaN。\n";
    } else {
        int power = 0;
        double m = std::frexp(magnitude, &power);
        ExactDecimal exact =
            exactdecimal(BigNumber(static_cast<std::uint64_t>(std::ldexp(m, 53))), power - 53);
        steps.exact = exacttext(fields.signbit == u"1", exact);
        out += Text(denormal ? u"0.尾数 × 2^-126 = " : u"1.尾数 × 2^e = ") + steps.exact + u"\n";
        if (magnitude == 0 && !denormal)
            out += u"尾数位连同隐含位读成的数为 0（例如 “e-999” 读作 10 的幂）：" +
                   Text(msgZeroDivisor.prompt()) + u"\n";
    }
    out += roundingstep(5, steps.output, std::nullopt);
    steps.text = out;
    return steps;
}

} // namespace

std::optional<DecodeSteps> decodesteps(const BinaryFields& typed) {
    DecodeOutcome outcome = decodesingle(typed);
    if (outcome.output().empty())
        return std::nullopt;
    if (outcome.single)
        return wholepattern(*outcome.single, outcome.output());
    // The fields as they show: an invisible character is no bit.
    return typedfields({visibletext(typed.signbit), visibletext(typed.exponentbits),
                        visibletext(typed.fractionbits)},
                       outcome);
}

} // namespace tessarin
