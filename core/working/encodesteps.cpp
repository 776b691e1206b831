#include "details/roundingerror.h"
#include "details/valuetexts.h"
#include "numbers/decimaltext.h"
#include "numbers/exactdecimal.h"
#include "numbers/primitives.h"
#include "rounding/rational.h"
#include "working/binaryexpansion.h"
#include "working/conversionsteps.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tessarin {
namespace {

constexpr int kBias = binary32::kExponentBias;              // 127
constexpr int kFractionBits = binary32::kFractionBits;      // 23
constexpr int kLowest = binary32::kSmallestExponent;        // -149
constexpr int kNormalLowest = binary32::kSmallestNormalExponent; // -126
constexpr std::size_t kShownValueDigits = 40;
constexpr std::int64_t kShownPlaces = 20; // integer digits written out
constexpr std::size_t kPeriodShown = 64;

using Kind = EncodeSteps::Kind;

Text power2(std::int64_t e) {
    return u"2^" + widen(std::to_string(e));
}

// digits × 10^exponent with its sign: every digit, or the first few and "…";
// far from 1 in the E form, so that no power of ten is written out in zeros.
Text decimalvalue(bool negative, std::string digits, std::int64_t exponent) {
    Text sign = negative ? u"-" : u"";
    if (digits.empty())
        return sign + u"0";
    auto last = digits.find_last_not_of('0');
    exponent += static_cast<std::int64_t>(digits.size() - 1 - last);
    digits.resize(last + 1);
    std::int64_t leading = exponent + static_cast<std::int64_t>(digits.size()) - 1;
    bool cut = digits.size() > kShownValueDigits;
    if (!cut && leading <= kShownPlaces)
        return sign + widen(alldigits(digits, exponent));
    Text out = sign + Text(1, char16_t(digits[0]));
    if (digits.size() > 1)
        out += u"." + widen(std::string_view(digits).substr(1, kShownValueDigits - 1));
    if (cut)
        out += u"…";
    out += widen(exponenttext(leading));
    if (cut && digits.size() <= kKeptDigits)
        out += u"（共 " + number(digits.size()) + u" 位有效数字）";
    return out;
}

// The value exactly as decimal digits × 10^-places, for in-range values only.
struct Scaled {
    std::string digits;
    std::size_t places = 0;
};
Scaled scaled(const TypedNumber& typed) {
    std::string digits;
    std::int64_t exponent = 0;
    if (typed.fractionalpower) {
        int power = 0;
        double fraction = std::frexp(std::fabs(typed.scaled), &power);
        ExactDecimal exact = exactdecimal(
            Dyadic{false, static_cast<std::uint64_t>(std::ldexp(fraction, 53)), power - 53});
        digits = exact.digits;
        exponent = exact.exponent;
    } else {
        digits.assign(typed.exact.digits.begin(), typed.exact.digits.end());
        exponent = typed.exact.exponent;
    }
    if (exponent >= 0)
        return {digits.append(static_cast<std::size_t>(exponent), '0'), 0};
    return {digits, static_cast<std::size_t>(-exponent)};
}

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

Kind classify(const TypedNumber& typed, const Rational& v) {
    if (typed.fractionalpower && !std::isfinite(typed.scaled))
        return Kind::overflow;
    if (v.numerator.iszero())
        return Kind::zero;
    // 2^128 − 2^103 = (2^25 − 1) × 2^103: halfway past the largest single.
    if (comparewith(v, (1u << 25) - 1, 103) >= 0)
        return Kind::overflow;
    // At most half the smallest subnormal, 2^-150: to zero, a tie to even too.
    if (comparewith(v, 1, kLowest - 1) <= 0)
        return Kind::tozero;
    return Kind::normal; // or subnormal: the expansion tells
}

Text section(int n, std::u16string_view title) {
    return u"\n" + number(static_cast<std::uint64_t>(n)) + u". " + Text(title) + u"\n";
}

Text indentrows(const std::vector<Text>& rows) {
    Text out;
    for (const Text& row : rows)
        out += u"    " + row + u"\n";
    return out;
}

// What was read, before any step: the number and how it was written.
Text readnotes(const TypedNumber& typed) {
    const DecimalNumber& exact = typed.exact;
    Text out = u"读入的数：" + decimalvalue(exact.negative,
                                            std::string(exact.digits.begin(), exact.digits.end()),
                                            exact.exponent);
    if (typed.fractionalpower)
        out = u"读入的尾数：" +
              decimalvalue(exact.negative, std::string(exact.digits.begin(), exact.digits.end()),
                           exact.exponent) +
              u"，10 的幂 x = " + numtext(typed.power);
    out += u"\n";
    if (typed.notation.hexfloat)
        out += u"（C 的十六进制浮点数：本身就是二进制，每个十六进制数字即 4 个二进制位）\n";
    if (typed.notation.exponentletter)
        out += u"（尾数中的 e 表示乘以 10 的幂，已计入）\n";
    if (typed.notation.folded)
        out += u"（全角或形近的字符已按 ASCII 读入）\n";
    if (exact.digits.size() > kKeptDigits)
        out += u"（尾数超过 " + number(kKeptDigits) + u" 位有效数字：保留前 " +
               number(kKeptDigits) + u" 位，其后的非零数字以一个 1 代替，舍入结果不变）\n";
    if (typed.fractionalpower) {
        out += u"10 的幂不是整数：先以双精度计算 尾数 × 10^x（这一步已经舍入一次），得到双精度数\n "
               u"   ";
        if (std::isfinite(typed.scaled)) {
            Scaled s = scaled(typed);
            out += decimalvalue(std::signbit(typed.scaled), s.digits,
                                -static_cast<std::int64_t>(s.places));
        } else {
            out += typed.scaled < 0 ? u"-Infinity" : u"+Infinity";
        }
        out += u"\n下面的步骤由这个双精度数开始。\n";
    }
    return out;
}

Text signstep(bool negative) {
    return section(1, u"符号位") +
           (negative ? Text(u"数为负（符号与尾数中的负号合计），符号位 s = 1\n")
                     : Text(u"数为正（符号与尾数中的负号合计），符号位 s = 0\n"));
}

Text resultstep(int n, Single single, const TypedNumber& typed) {
    Single::Digits d = single.digits();
    Text out = section(n, u"结果");
    out += u"符号位 " + Text(d.signbit()) + u"，阶码 " + Text(d.exponentbits()) + u"，尾数 " +
           Text(d.fractionbits()) + u"\n";
    out += u"32 位：" + Text(d.signbit()) + u" " + Text(d.exponentbits()) + u" " +
           Text(d.fractionbits()) + u"\n";
    out += u"十六进制：" + hexpattern(single) + u"\n";
    out += u"存储的值（精确）：" + exactvalue(single) + u"\n";
    RoundingError error = roundingerror(typed, single);
    out += u"舍入误差（输入值 − 存储值）：";
    if (error.bound == RoundingError::Bound::approximate)
        out += u"约 ";
    else if (error.bound == RoundingError::Bound::below)
        out += u"绝对值小于 ";
    out += error.value + u"\n";
    return out;
}

Text overflowtext(const TypedNumber& typed, const Rational& v) {
    Text out = readnotes(typed) + signstep(v.negative) + section(2, u"溢出");
    out += u"|值| ≥ 2^128 − 2^103 = " + decimaltext(Dyadic{false, (1u << 25) - 1, 103}) + u"\n";
    out += u"最大的单精度数是 (2 − 2^-23) × 2^127 = " +
           decimaltext(Dyadic{false, (1u << 24) - 1, 104}) +
           u"（阶码 11111110，尾数全 1）；\n2^128 − 2^103 是它与 2^128 之间的中点，"
           u"从这里起就近舍入（平局向偶数）会舍入到无穷大（阶码全 1）。\n";
    out += u"这个数超出了单精度的范围：转换失败，显示消息「发生未知错误，可能溢出了！」，"
           u"各字段不变。\n";
    return out;
}

} // namespace

EncodeSteps encodesteps(const TypedNumber& typed) {
    EncodeSteps steps;
    Rational v =
        typed.fractionalpower && !std::isfinite(typed.scaled) ? Rational{} : exactrational(typed);
    if (typed.fractionalpower)
        v.negative = std::signbit(typed.scaled);
    steps.kind = classify(typed, v);
    const std::uint32_t sign = v.negative ? binary32::kSignMask : 0;

    if (steps.kind == Kind::overflow) {
        steps.text = overflowtext(typed, v);
        return steps;
    }
    Text out = readnotes(typed) + signstep(v.negative);
    if (steps.kind == Kind::zero || steps.kind == Kind::tozero) {
        Single single(sign);
        steps.result = single;
        if (steps.kind == Kind::zero) {
            out += section(2, u"零") +
                   u"值为 0：阶码全 0、尾数全 0（零是没有隐含位的特例，无需转换和舍入），"
                   u"符号位照样保留。\n";
        } else {
            out += section(2, u"舍入到零") +
                   u"|值| ≤ 2^-150，即最小的非规格化数 2^-149 ≈ 1.4012984643248170…E-45 的一半：\n"
                   u"就近舍入（平局向偶数）得 0，阶码与尾数全 0，只留下符号位。\n";
            // Past the single 0 lie the bits of 2^-150, 2^-151 and below.
            steps.guard = comparewith(v, 1, kLowest - 1) >= 0;
            steps.round = comparewith(v, 2 * steps.guard + 1, kLowest - 2) >= 0;
            steps.sticky = comparewith(v, 2 * steps.guard + steps.round, kLowest - 2) != 0;
            out +=
                u"保护位 G = " + Text(steps.guard ? u"1" : u"0") + u"，舍入位 R = " +
                (steps.round ? u"1" : u"0") + u"，粘滞位 S = " + (steps.sticky ? u"1" : u"0") +
                (steps.guard ? u"：恰好是一半（平局），取偶数 0 → 舍去\n" : u"：不到一半 → 舍去\n");
        }
        out += resultstep(3, single, typed);
        steps.text = out;
        return steps;
    }

    // 2. The binary expansion, far enough for the rounding.
    Scaled s = scaled(typed);
    BinaryExpansion x = binaryexpansion(s.digits, s.places, kFractionBits + 3,
                                        static_cast<std::size_t>(-kLowest + 2), kPeriodShown);
    out += section(2, u"十进制转二进制");
    bool hex = typed.notation.hexfloat;
    if (hex) {
        out += u"十六进制数字逐个写成 4 位二进制即可，无需除 2 取余、乘 2 取整。\n";
    } else {
        if (x.integersteps == 0)
            out += u"整数部分为 0。\n";
        else
            out += u"整数部分除 2 取余（余数自下而上读）：\n" + indentrows(x.integerrows);
        if (x.fractionsteps == 0)
            out += u"没有小数部分。\n";
        else
            out += u"小数部分乘 2 取整（整数位自上而下读）：\n" + indentrows(x.fractionrows);
    }
    Text bits = widen(x.integerbits);
    std::uint64_t period = x.period();
    bool writtenperiod = period != 0 && period <= x.fractionbits.size() &&
                         x.preperiod <= x.fractionbits.size() - period;
    if (writtenperiod) {
        auto pre = static_cast<std::size_t>(x.preperiod);
        bits +=
            u"." + widen(std::string_view(x.fractionbits).substr(0, pre)) + u"(" +
            widen(std::string_view(x.fractionbits).substr(pre, static_cast<std::size_t>(period))) +
            u")…";
    } else if (!x.fractionbits.empty()) {
        bits += u"." + widen(x.fractionbits) + (x.remainderleft ? u"…" : u"");
    }
    out += u"二进制：" + bits + u"\n";
    // Of a mantissa cut to the digits kept, the period is the kept number's.
    if ((x.fractionsteps != 0 || x.remainderleft) && !typed.fractionalpower &&
        typed.exact.digits.size() > kKeptDigits)
        out += u"（按保留的数字计）";
    if (x.fractionsteps == 0 && !x.remainderleft)
        out += u"";
    else if (period == 0)
        out += u"小数部分有限：二进制展开在小数点后第 " + number(x.preperiod) + u" 位结束" +
               (x.remainderleft ? u"（这里写出舍入所需的位）。\n" : u"。\n");
    else if (writtenperiod)
        out += u"小数部分无限循环：括号内为循环节，周期 " + number(period) + u" 位。\n";
    else
        out += u"小数部分无限循环，周期 " +
               (period == UINT64_MAX ? u"4 × 5^" + number(x.fivepower - 1) : number(period)) +
               u" 位，太长不全写出；这里写出舍入所需的 " + number(x.fractionbits.size()) +
               u" 位。\n";

    // The bits by weight: the integer bits end at 2^0.
    std::string all = x.integerbits + x.fractionbits;
    auto top = static_cast<int>(x.integerbits.size()) - 1; // the weight of all[0]
    auto bit = [&](int weight) {
        int index = top - weight;
        return index >= 0 && index < static_cast<int>(all.size()) &&
               all[static_cast<std::size_t>(index)] == '1';
    };
    int e = top - static_cast<int>(all.find('1'));
    bool subnormal = e < kNormalLowest;
    steps.kind = subnormal ? Kind::subnormal : Kind::normal;
    steps.exponent = subnormal ? kNormalLowest : e;
    int last = std::max(e - kFractionBits, kLowest); // the weight of the last bit kept

    // 3. Normalised: 1.f × 2^e, or 0.f × 2^-126 below the normals.
    auto bitsfrom = [&](int high, int low) {
        Text t;
        for (int w = high; w >= low; --w)
            t += bit(w) ? u'1' : u'0';
        return t;
    };
    out += section(3, u"规格化");
    Text move = e > 0   ? u"小数点左移 " + number(static_cast<std::uint64_t>(e)) + u" 位"
                : e < 0 ? u"小数点右移 " + number(static_cast<std::uint64_t>(-e)) + u" 位"
                        : Text(u"小数点不用移动");
    if (!subnormal) {
        out += u"1." + bitsfrom(e - 1, last) + u" " + bitsfrom(last - 1, last - 2) + u"… × " +
               power2(e) + u"（" + move + u"，e = " + widen(std::to_string(e)) +
               u"；空格后是保护位和舍入位）\n";
    } else {
        out +=
            u"规格化要" + move + u"，得 e = " + widen(std::to_string(e)) +
            u"，低于最小的 −126：\n" + u"写成 0." + bitsfrom(kNormalLowest - 1, last) + u" " +
            bitsfrom(last - 1, last - 2) + u"… × 2^-126，是非规格化数（没有隐含位）。\n" +
            (e >= kLowest ? u"有效位只剩 " + number(static_cast<std::uint64_t>(e - kLowest + 1)) +
                                u" 位（规格化数有 24 位），精度降低。\n"
                          : Text(u"最高的 1 已低于 2^-149：尾数全 0，只看舍入。\n"));
    }

    // 4. The exponent field.
    out += section(4, u"阶码（移码，偏置值 127）");
    if (!subnormal)
        out += u"E = e + 127 = " + widen(std::to_string(e)) + u" + 127 = " +
               number(static_cast<std::uint64_t>(e + kBias)) + u" = " +
               getbinary(static_cast<short>(e + kBias)) + u"\n";
    else
        out += u"非规格化数：阶码全 0，00000000（按 2^-126 计，没有隐含位）\n";

    // 5. The fraction and its rounding.
    std::uint32_t q = 0; // the bits kept, the hidden bit among them
    for (int w = subnormal ? kNormalLowest - 1 : e; w >= last; --w)
        q = q << 1 | bit(w);
    steps.guard = bit(last - 1);
    steps.round = bit(last - 2);
    steps.sticky = x.remainderleft;
    for (int w = last - 3; w > top - static_cast<int>(all.size()); --w)
        steps.sticky = steps.sticky || bit(w);
    steps.roundup = steps.guard && (steps.round || steps.sticky || q % 2 == 1);
    std::uint32_t rounded = q + steps.roundup;
    std::uint32_t overflowsat = subnormal ? binary32::kHiddenBit : binary32::kHiddenBit << 1;
    steps.carry = rounded == overflowsat;
    // The fraction and exponent fields count on from the lowest weight kept,
    // so a carry moves into the exponent.
    std::uint32_t pattern =
        rounded + (static_cast<std::uint32_t>(last - kLowest) << binary32::kFractionBits);
    Single single(sign | pattern);
    steps.result = single;

    out += section(5, u"尾数与舍入");
    out +=
        Text(subnormal ? u"尾数取 2^-127 到 2^-149 的 23 位：" : u"尾数取隐含位 1 之后的 23 位：") +
        bitsfrom(subnormal ? kNormalLowest - 1 : e - 1, last) + u"\n";
    auto b = [](bool one) { return one ? Text(u"1") : Text(u"0"); };
    out += u"保护位 G = " + b(steps.guard) + u"，舍入位 R = " + b(steps.round) + u"，粘滞位 S = " +
           b(steps.sticky) + (steps.sticky ? u"（其后还有 1）\n" : u"（其后全为 0）\n");
    out += u"规则：就近舍入（平局向偶数）\n";
    if (!steps.guard)
        out += u"G = 0：舍掉的部分不到末位的一半 → 舍去\n";
    else if (steps.round || steps.sticky)
        out += u"G = 1 且 R、S 不全为 0：舍掉的部分超过末位的一半 → 进一\n";
    else
        out += Text(u"G = 1，R = S = 0：恰好是末位的一半（平局），取偶数：末位为 ") +
               (q % 2 == 1 ? u"1 → 进一\n" : u"0 → 舍去\n");
    if (steps.carry && !subnormal)
        out += u"进一一直进位到隐含位之前：尾数变成 10.000…0，重新规格化为 1.000…0 × " +
               power2(e + 1) + u"，阶码 E = " + number(static_cast<std::uint64_t>(e + 1 + kBias)) +
               u" = " + getbinary(static_cast<short>(e + 1 + kBias)) + u"\n";
    else if (steps.carry)
        out += u"进一一直进位到阶码：阶码 E = 00000001，成为最小的规格化数 2^-126\n";
    else if (steps.roundup)
        out += u"进一后尾数：" + Text(single.digits().fractionbits()) + u"\n";
    out += resultstep(6, single, typed);
    steps.text = out;
    return steps;
}

std::optional<EncodeSteps> encodesteps(const EncodeOutcome& outcome) {
    if (!outcome.message)
        return encodesteps(outcome.typed);
    if (*outcome.message != msgUnknown)
        return std::nullopt;
    EncodeSteps steps = encodesteps(outcome.typed);
    if (steps.kind != Kind::overflow)
        return std::nullopt; // a failure that is no overflow of a value read
    return steps;
}

} // namespace tessarin
