#include "writers/notation.h"
#include "writers/phrases.h"

#include "conversion/conversion.h"
#include "numbers/primitives.h"

namespace tessarin {
namespace {

// Zeros after the point written out up to this many; past it they are counted.
constexpr std::size_t kZerosWritten = 12;
constexpr std::size_t kReadDigits = 40;

Text number(std::uint64_t value) {
    return ascii(std::to_string(value));
}

Text bit(bool one) {
    return one ? u"1" : u"0";
}

// A step's heading: "3. 规格化".
struct Steps {
    Document& document;
    int next = 1;
    void heading(std::u16string_view title) {
        document.heading(number(static_cast<std::uint64_t>(next++)) + u". " + Text(title));
    }
};

void readstep(Document& d, const ReadRecord& read) {
    if (read.fractionalpower) {
        Line line{words(u"读入的尾数：")};
        for (Span& s : decimalspans(read.number, kReadDigits))
            line.push_back(s);
        line.push_back(words(u"，10 的幂 x = " + numtext(read.power)));
        d.line(line);
    } else {
        Line line{words(u"读入的数：")};
        for (Span& s : decimalspans(read.number, kReadDigits))
            line.push_back(s);
        d.line(line);
    }
    if (read.notation.hexfloat)
        d.line(u"（C 的十六进制浮点数：本身就是二进制，每个十六进制数字即 4 个二进制位）");
    if (read.notation.exponentletter)
        d.line(u"（尾数中的 e 表示乘以 10 的幂，已计入）");
    if (read.notation.folded)
        d.line(u"（全角或形近的字符已按 ASCII 读入）");
    if (read.digitscut)
        d.line(u"（尾数超过 " + number(kKeptDigits) + u" 位有效数字：按前 " + number(kKeptDigits) +
               u" 位计算，其后的非零数字以一个 1 "
               u"代替，舍入结果不变。下面的二进制展开是这个保留后的数的；"
               u"输入的数本身也是有限的十进制小数。）");
    if (read.fractionalpower) {
        d.line(u"10 的幂不是整数：尾数 × 10^x 一般是无理数，先以双精度计算。这里已有三次舍入："
               u"尾数舍入为双精度，10^x 舍入为双精度，两者之积再舍入为双精度，得到");
        if (read.doublefinite) {
            Line line{words(u"    ")};
            for (Span& s : decimalspans(read.doublevalue, kReadDigits))
                line.push_back(s);
            d.line(line);
            d.line(u"下面的步骤由这个双精度数开始，它是有限的二进制小数。");
        } else {
            d.line(read.doublevalue.negative ? u"    -Infinity（双精度上溢）"
                                             : u"    Infinity（双精度上溢）");
        }
    }
}

void signstep(Steps& steps, const EncodeWorking& w) {
    steps.heading(u"符号位");
    Text s = w.negative ? u"1" : u"0";
    if (w.read.negativemantissa)
        steps.document.line({words(Text(w.read.negativesign ? u"符号栏为 -" : u"符号栏为 +") +
                                   u"，尾数本身也带负号：合起来数为" +
                                   (w.negative ? u"负" : u"正") + u"，符号位 s = "),
                             code(s, Tone::sign)});
    else
        steps.document.line({words(Text(w.negative ? u"数为负" : u"数为正") + u"，符号位 s = "),
                             code(s, Tone::sign)});
}

// "0.(132 个 0)1000101101…": a long run of leading zeros counted.
Text fractiontext(const BinaryExpansion& x, std::size_t leadingzeros) {
    Text bits = ascii(x.integerbits);
    if (x.fractionbits.empty())
        return bits;
    bits += u".";
    std::string fraction = x.fractionbits;
    if (x.periodwritten()) {
        auto pre = x.preperiod;
        auto length = static_cast<std::size_t>(x.period());
        return bits + ascii(fraction.substr(0, pre)) + u"(" + ascii(fraction.substr(pre, length)) +
               u")…";
    }
    if (leadingzeros > kZerosWritten) {
        bits += u"(" + number(leadingzeros) + u" 个 0)";
        fraction.erase(0, leadingzeros);
    }
    return bits + ascii(fraction) + (x.remainderleft ? u"…" : u"");
}

void expansionstep(Steps& steps, const EncodeWorking& w) {
    Document& d = steps.document;
    steps.heading(u"十进制转二进制");
    const NormalRecord& n = *w.normal;
    if (!w.expansion) {
        d.line(
            {words(u"这个数远在" + precisionname(w.precision) + u"的范围之外，不必逐位展开：它在 "),
             power2(n.exponent), words(u" 与 "), power2(n.exponent + 1), words(u" 之间。")});
        return;
    }
    const BinaryExpansion& x = *w.expansion;
    if (w.read.notation.hexfloat) {
        d.line(u"十六进制数字逐个写成 4 位二进制即可，无需除 2 取余、乘 2 取整。");
    } else {
        if (x.integersteps == 0) {
            d.line(u"整数部分为 0。");
        } else {
            d.line(u"整数部分除 2 取余（余数自下而上读）：");
            std::vector<std::vector<Line>> rows;
            for (std::size_t i = 0; i < x.integerrows.size(); ++i) {
                if (x.integeromitted() != 0 && i == kHeadRows)
                    rows.push_back({{words(u"…（省略 " + number(x.integeromitted()) + u" 行）")}});
                const DivisionRow& r = x.integerrows[i];
                rows.push_back({{words(ascii(r.dividend))},
                                {words(u"÷ 2 =")},
                                {words(ascii(r.quotient))},
                                {words(u"余")},
                                {code(Text(1, char16_t(r.bit)))}});
            }
            d.table(rows);
        }
        if (x.fractionsteps == 0) {
            d.line(u"没有小数部分。");
        } else {
            d.line(u"小数部分乘 2 取整（整数位自上而下读）：");
            std::vector<std::vector<Line>> rows;
            auto decimal = [&](std::string digits) {
                auto places = static_cast<std::int64_t>(x.places);
                auto last = digits.find_last_not_of('0');
                if (last == std::string::npos)
                    return decimaltext(ExactDecimal{}, 20);
                places -= static_cast<std::int64_t>(digits.size() - 1 - last);
                digits.resize(last + 1);
                return decimaltext(ExactDecimal{false, digits, -places}, 20);
            };
            for (std::size_t i = 0; i < x.fractionrows.size(); ++i) {
                if (x.fractionomitted() != 0 && i == kHeadRows)
                    rows.push_back({{words(u"…（省略 " + number(x.fractionomitted()) + u" 行）")}});
                const DoublingRow& r = x.fractionrows[i];
                rows.push_back({scientific(decimal(r.fraction)),
                                {words(u"× 2 =")},
                                scientific(decimal(r.doubled)),
                                {words(u"→")},
                                {code(Text(1, char16_t(r.bit)))}});
            }
            d.table(rows);
        }
    }
    d.line({words(u"二进制："), code(fractiontext(x, n.leadingzeros))});
    if (x.fractionsteps == 0 && !x.remainderleft)
        return;
    Text of = w.read.fractionalpower ? u"（这是双精度数的展开）"
              : w.read.digitscut     ? u"（按保留的数字计）"
                                     : u"";
    std::uint64_t period = x.period();
    if (period == 0)
        d.line(u"小数部分有限：二进制展开在小数点后第 " + number(x.preperiod) + u" 位结束" +
               (x.remainderleft ? u"，这里写出舍入所需的位。" : u"。") + of);
    else if (x.periodwritten())
        d.line(u"小数部分无限循环：括号内为循环节，周期 " + number(period) + u" 位。" + of);
    else if (period == UINT64_MAX)
        d.line({words(u"小数部分无限循环，周期 4 × "), power(u"5", number(x.fivepower - 1)),
                words(u" 位，太长不全写出；这里写出舍入所需的 " + number(x.fractionbits.size()) +
                      u" 位。" + of)});
    else
        d.line(u"小数部分无限循环，周期 " + number(period) +
               u" 位，太长不全写出；这里写出舍入所需的 " + number(x.fractionbits.size()) +
               u" 位。" + of);
}

Text trimmed(const std::string& bits) {
    auto last = bits.find_last_of('1');
    return last == std::string::npos ? Text() : ascii(bits.substr(0, last + 1));
}

void normalstep(Steps& steps, const EncodeWorking& w, const Shape& shape) {
    Document& d = steps.document;
    const NormalRecord& n = *w.normal;
    const RoundingRecord& r = *w.rounding;
    steps.heading(u"规格化");
    Text move = n.exponent > 0   ? u"小数点左移 " + integer(n.exponent) + u" 位"
                : n.exponent < 0 ? u"小数点右移 " + integer(-n.exponent) + u" 位"
                                 : Text(u"小数点不用移动");
    if (!n.belownormal) {
        if (r.exact) {
            Text f = trimmed(n.kept);
            d.line({code(f.empty() ? u"1.0" : u"1." + f), words(u" × "), power2(n.exponent),
                    words(u"（" + move + u"，e = " + integer(n.exponent) + u"）")});
        } else {
            d.line({code(u"1." + ascii(n.kept)), words(u" "), code(ascii(n.dropped), Tone::guard),
                    words(u"… × "), power2(n.exponent),
                    words(u"（" + move + u"，e = " + integer(n.exponent) + u"）")});
            d.line(u"空格后的两位是保护位 G 和舍入位 R，其后还有没有 1 记作粘滞位 S。");
        }
        return;
    }
    d.line({words(u"规格化要" + move + u"，得 e = " + integer(n.exponent) + u"，低于最小的 "),
            words(integer(shape.smallestnormal)), words(u"。")});
    d.line({words(u"先按 "), power2(shape.smallestnormal), words(u" 对齐（最低一位是 "),
            power2(shape.smallest), words(u"），舍入之后再看是规格化数还是非规格化数：")});
    d.line({code(u"0." + ascii(n.kept)), words(u" "), code(ascii(n.dropped), Tone::guard),
            words(u"… × "), power2(shape.smallestnormal)});
    if (n.exponent < shape.smallest)
        d.line(
            {words(u"最高的 1 已低于 "), power2(shape.smallest), words(u"：尾数全 0，只看舍入。")});
}

Line decisionline(const EncodeWorking& w) {
    const RoundingRecord& r = *w.rounding;
    if (r.exact)
        return {strong(u"精确，无需舍入"), words(u"：舍掉的位全为 0")};
    Text up = u"末位加 1", keep = u"舍去";
    switch (r.direction) {
    case Direction::nearesteven:
        if (!r.guard)
            return {words(u"G = 0：舍掉的部分不到末位的一半 → "), strong(keep)};
        if (!r.tie)
            return {words(u"G = 1 且 R、S 不全为 0：舍掉的部分超过末位的一半 → "), strong(up)};
        return {words(u"G = 1，R = S = 0：正好是末位的一半（中间值），取偶数：末位为 " +
                      bit(r.lastodd) + u" → "),
                strong(r.lastodd ? up : keep)};
    case Direction::nearestaway:
        return r.guard ? Line{words(u"舍掉的最高位 G = 1 → "), strong(up)}
                       : Line{words(u"舍掉的最高位 G = 0 → "), strong(keep)};
    case Direction::towardzero:
        return {words(u"舍掉的部分直接丢弃 → "), strong(keep)};
    case Direction::up:
        return w.negative ? Line{words(u"数为负：丢弃舍掉的部分，数就变大 → "), strong(keep)}
                          : Line{words(u"数为正且舍掉的部分不为 0 → "), strong(up)};
    case Direction::down:
        return w.negative ? Line{words(u"数为负且舍掉的部分不为 0 → "), strong(up)}
                          : Line{words(u"数为正：丢弃舍掉的部分，数就变小 → "), strong(keep)};
    case Direction::jam:
        return r.lastodd
                   ? Line{words(u"舍掉的部分不为 0，末位本来就是 1 → "), strong(u"末位保持 1")}
                   : Line{words(u"舍掉的部分不为 0 → "), strong(u"末位置 1")};
    }
    return {};
}

void roundingstep(Steps& steps, const EncodeWorking& w, const Shape& shape) {
    Document& d = steps.document;
    const NormalRecord& n = *w.normal;
    const RoundingRecord& r = *w.rounding;
    steps.heading(u"舍入：" + directionname(r.direction));
    if (n.belownormal)
        d.line({words(u"尾数取 "), power2(shape.smallestnormal - 1), words(u" 到 "),
                power2(shape.smallest), words(u" 的 " + integer(shape.fractionbits) + u" 位："),
                code(ascii(n.kept), Tone::fraction)});
    else
        d.line({words(u"尾数取隐含位 1 之后的 " + integer(shape.fractionbits) + u" 位："),
                code(ascii(n.kept), Tone::fraction)});
    d.line({words(u"保护位 G = "), code(bit(r.guard), Tone::guard), words(u"，舍入位 R = "),
            code(bit(r.round), Tone::round), words(u"，粘滞位 S = "),
            code(bit(r.sticky), Tone::sticky),
            words(r.sticky ? u"（其后还有 1）" : u"（其后全为 0）")});
    d.decision(decisionline(w));
    if (r.exact)
        return;
    const ExponentRecord& e = *w.exponent;
    if (r.carry && !n.belownormal)
        d.line({words(u"末位加 1 一直进位到隐含位：尾数变成 10.000…0，重新规格化为 1.000…0 × "),
                power2(n.exponent + 1), words(u"（右规一位，e 加 1）")});
    else if (e.carriedtonormal)
        d.line({words(u"末位加 1 一直进位到 "), power2(shape.smallestnormal),
                words(u" 这一位：成为规格化数 1.000…0 × "), power2(shape.smallestnormal),
                words(u"，最小的规格化数")});
    else if (r.roundup || r.jammed)
        d.line({words(r.jammed ? u"末位置 1 后尾数：" : u"末位加 1 后尾数："),
                code(ascii(r.rounded), Tone::fraction)});
}

void exponentstep(Steps& steps, const EncodeWorking& w, const Shape& shape) {
    Document& d = steps.document;
    const ExponentRecord& e = *w.exponent;
    const Text bias = integer(shape.bias);
    steps.heading(u"阶码（移码，偏置值 " + bias + u"）");
    std::string field = bitstring(static_cast<std::uint64_t>(e.field), shape.exponentbits);
    if (e.overflow) {
        Text all = integer(e.exponent + shape.bias);
        if (e.exponent + shape.bias == e.field)
            all += u" = " + ascii(field);
        else
            all += u" ≥ " + integer(e.field);
        d.line(u"E = e + " + bias + u" = " + integer(e.exponent) + u" + " + bias + u" = " + all);
        d.decision({words(u"阶码全 1 只留给无穷大和 NaN："), strong(u"上溢")});
        d.line(!w.result.finite
                   ? u"按" + directionname(w.direction) + u"，上溢的结果是无穷大。"
                   : u"按" + directionname(w.direction) + u"，上溢的结果是最大的有限数。");
        return;
    }
    if (e.subnormal) {
        if (w.result.stored.digits.empty()) {
            d.line({words(u"舍入后为 0：阶码全 0、尾数全 0，只留下符号位。")});
        } else {
            d.line({words(u"舍入后仍低于 "), power2(shape.smallestnormal),
                    words(u"：非规格化数，阶码全 0（E = 0 表示 e = " +
                          integer(shape.smallestnormal) + u"），没有隐含位。")});
        }
        d.line({words(u"E = "), code(ascii(field), Tone::exponent)});
        if (w.result.raised.underflow)
            d.line(u"结果太小而且不精确：下溢。");
        return;
    }
    d.line({words(u"E = e + " + bias + u" = " + integer(e.exponent) + u" + " + bias + u" = " +
                  integer(e.field) + u" = "),
            code(ascii(field), Tone::exponent)});
    d.line({words(u"（IEEE 754 的偏置值是 "), power2(shape.exponentbits - 1),
            words(u" - 1 = " + bias + u"，不是传统移码的 "), power2(shape.exponentbits - 1),
            words(u" = " + integer(shape.bias + 1) + u"）")});
}

void rangenote(Document& d, const Shape& shape, Precision precision) {
    d.heading(u"附：" + precisionname(precision) + u"的表示范围");
    std::uint64_t infinity = ((std::uint64_t(1) << shape.exponentbits) - 1) << shape.fractionbits;
    d.line({words(u"最小的非规格化数 "), power2(shape.smallest), words(u"，最小的规格化数 "),
            power2(shape.smallestnormal), words(u"，最大的有限数 (2 - "),
            power2(-shape.fractionbits), words(u") × "), power2(shape.largest)});
    d.line({words(u"±0：阶码、尾数全 0；±∞：阶码全 1、尾数全 0（+∞ 为 "),
            code(machinenumber(infinity, shape)), words(u"）；NaN：阶码全 1、尾数不全为 0")});
}

void resultstep(Steps& steps, const EncodeWorking& w, const Shape& shape) {
    Document& d = steps.document;
    const ResultRecord& r = w.result;
    steps.heading(u"结果");
    d.line(fields(r.bits, shape));
    Line bits{words(integer(shape.bits) + u" 位：")};
    for (Span& s : nibbles(r.bits, shape))
        bits.push_back(s);
    bits.push_back(words(u" = "));
    bits.push_back(code(machinenumber(r.bits, shape)));
    d.line(bits);
    d.line({words(u"机器数："), code(machinenumber(r.bits, shape))});
    if (r.finite) {
        Line value{words(u"真值（存储的值，精确）：")};
        for (Span& s : decimalspans(r.stored, 40))
            value.push_back(s);
        d.line(value);
    } else {
        d.line(Text(u"真值：") + (r.negative ? u"-∞" : u"+∞"));
    }
    if (r.error) {
        Line error{words(u"舍入误差（输入值 - 存储值）：")};
        if (r.error->bound == RoundingError::Bound::approximate)
            error.push_back(words(u"≈ "));
        else if (r.error->bound == RoundingError::Bound::below)
            error.push_back(words(u"绝对值小于 "));
        for (Span& s : scientific(r.error->value))
            error.push_back(s);
        d.line(error);
    }
    d.line(u"异常：" + raisedtext(r.raised));
    if (w.refused())
        d.line(u"这个数超出了单精度的范围：主窗口的转换失败，显示消息「" +
               Text(msgUnknown.prompt()) + u"」，各字段不变。");
}

} // namespace

Document phrase(const EncodeWorking& w) {
    const Shape shape = shapeof(w.precision);
    Document d;
    d.title(u"十进制数转换为 IEEE 754 " + precisionname(w.precision) + u"浮点数");
    readstep(d, w.read);
    Steps steps{d};
    signstep(steps, w);
    switch (w.path) {
    case EncodeWorking::Path::zero:
        steps.heading(u"零");
        d.line(u"值为 0：阶码全 0、尾数全 "
               u"0（零是没有隐含位的特例，无需转换和舍入），符号位照样保留。");
        break;
    case EncodeWorking::Path::infinite:
        steps.heading(u"溢出");
        d.decision({words(u"双精度计算已经溢出："), strong(u"上溢")});
        break;
    case EncodeWorking::Path::finite:
        expansionstep(steps, w);
        normalstep(steps, w, shape);
        roundingstep(steps, w, shape);
        exponentstep(steps, w, shape);
        break;
    }
    resultstep(steps, w, shape);
    rangenote(d, shape, w.precision);
    return d;
}

} // namespace tessarin
