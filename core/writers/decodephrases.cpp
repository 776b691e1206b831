#include "writers/notation.h"
#include "writers/phrases.h"

#include "text/hexdigits.h"

namespace tessarin {
namespace {

// Powers of two listed before the rest are counted.
constexpr std::size_t kShownTerms = 8;

struct Steps {
    Document& document;
    int next = 1;
    void heading(std::u16string_view title) {
        document.heading(integer(next++) + u". " + Text(title));
    }
};

Text quoted(const Text& text) {
    return u"“" + text + u"”";
}

// The fraction's significant bits: "0100100110…" without the trailing zeros.
Text significantbits(std::uint64_t fraction, int bits) {
    std::string all = bitstring(fraction, bits);
    auto last = all.find_last_of('1');
    return last == std::string::npos ? u"0" : ascii(all.substr(0, last + 1));
}

void machinestep(Steps& steps, const PatternWorking& w, const Shape& shape) {
    Document& d = steps.document;
    steps.heading(u"机器数");
    d.line({words(u"机器数 "), code(machinenumber(w.bits, shape)),
            words(u"：每个十六进制数字写成 4 位二进制")});
    std::vector<Line> digits, groups;
    std::string all = bitstring(w.bits, shape.bits);
    for (int i = 0; i < shape.bits / 4; ++i) {
        digits.push_back({code(hexdigits(w.bits >> (shape.bits - 4 - 4 * i), 1))});
        groups.push_back({code(ascii(all.substr(static_cast<std::size_t>(4 * i), 4)))});
    }
    d.table({digits, groups});
    d.line(fields(w.bits, shape));
}

void signstep(Steps& steps, const PatternWorking& w) {
    steps.heading(u"符号位");
    Text s = w.negative ? u"1" : u"0";
    if (w.kind == PatternWorking::Kind::nan)
        steps.document.line({words(u"s = "), code(s, Tone::sign),
                             words(u"：NaN 不是数，没有正负，符号位只是保留下来")});
    else
        steps.document.line(
            {words(u"s = "), code(s, Tone::sign), words(w.negative ? u" → 负数" : u" → 正数")});
}

void exponentstep(Steps& steps, const PatternWorking& w, const Shape& shape) {
    Document& d = steps.document;
    const Text bias = integer(shape.bias);
    steps.heading(u"阶码（移码，偏置值 " + bias + u"）");
    d.line({code(ascii(bitstring(static_cast<std::uint64_t>(w.field), shape.exponentbits)),
                 Tone::exponent),
            words(u" = " + integer(w.field))});
    switch (w.kind) {
    case PatternWorking::Kind::infinity:
        d.decision({words(u"阶码全 1、尾数全 0："), strong(w.negative ? u"-∞" : u"+∞")});
        break;
    case PatternWorking::Kind::nan:
        d.decision({words(u"阶码全 1、尾数不全为 0："), strong(u"NaN（非数）")});
        d.line(w.quiet ? u"尾数最高位为 1：静默 NaN（quiet NaN）"
                       : u"尾数最高位为 0：信号 NaN（signalling NaN）");
        break;
    case PatternWorking::Kind::zero:
        d.line(u"阶码全 0、尾数全 0：零（非规格化数的特例）。");
        break;
    case PatternWorking::Kind::subnormal:
        d.line({words(u"阶码全 0：非规格化数，没有隐含位。e 取 1 - " + bias + u" = " +
                      integer(shape.smallestnormal) + u"，而不是 0 - " + bias + u"：")});
        d.line({words(u"这样最大的非规格化数 0.11…1 × "), power2(shape.smallestnormal),
                words(u" 与最小的规格化数 1.00…0 × "), power2(shape.smallestnormal),
                words(u" 首尾相接，中间没有空隙。")});
        break;
    case PatternWorking::Kind::normal:
        d.line(u"规格化数：e = E - " + bias + u" = " + integer(w.field) + u" - " + bias + u" = " +
               integer(w.exponent));
        break;
    }
}

void significandstep(Steps& steps, const PatternWorking& w, const Shape& shape) {
    Document& d = steps.document;
    bool normal = w.kind == PatternWorking::Kind::normal;
    steps.heading(normal ? u"尾数（隐含位 1）" : u"尾数（没有隐含位）");
    Text lead = normal ? u"1" : u"0";
    d.line({code(lead + u"." + ascii(bitstring(w.fraction, shape.fractionbits)), Tone::fraction),
            words(u"（二进制）")});
    Line terms{words(u"= ")};
    bool first = true;
    if (normal) {
        terms.push_back(words(u"1"));
        first = false;
    }
    for (std::size_t i = 0; i < w.powers.size() && i < kShownTerms; ++i) {
        terms.push_back(words(first ? u"" : u" + "));
        terms.push_back(power2(-w.powers[i]));
        first = false;
    }
    if (w.powers.size() > kShownTerms)
        terms.push_back(words(u" + …（共 " + integer(static_cast<std::int64_t>(w.powers.size())) +
                              u" 个 2 的幂）"));
    if (first)
        terms.push_back(words(u"0"));
    d.line(terms);
}

void valuestep(Steps& steps, const PatternWorking& w, const Shape& shape) {
    Document& d = steps.document;
    steps.heading(u"数值（真值）");
    Text sign = w.negative ? u"1" : u"0";
    Text lead = w.kind == PatternWorking::Kind::normal ? u"1." : u"0.";
    Text f = w.kind == PatternWorking::Kind::zero ? u"0"
                                                  : significantbits(w.fraction, shape.fractionbits);
    Line line{power(u"(-1)", sign), words(u" × "), code(lead + f), words(u" × "),
              power2(w.exponent)};
    if (w.kind == PatternWorking::Kind::zero) {
        line.push_back(words(w.negative ? u" = -0" : u" = +0"));
        d.line(line);
        return;
    }
    d.line(line);
    // The books' closed forms: the binary point moved, and odd × 2^k.
    Line closed{words(u"= ")};
    std::string bits = bitstring(w.odd, 64);
    bits.erase(0, bits.find('1'));
    std::int64_t point =
        static_cast<std::int64_t>(bits.size()) + w.power; // digits before the point
    if (point > 0 && point <= 32 && w.power < 0 && -w.power <= 32) {
        closed.push_back(code(ascii(bits.substr(0, static_cast<std::size_t>(point))) + u"." +
                              ascii(bits.substr(static_cast<std::size_t>(point))) + u"B"));
        closed.push_back(words(u" = "));
    } else if (point <= 0 && w.power < 0 && -w.power <= 32) {
        closed.push_back(
            code(u"0." + Text(static_cast<std::size_t>(-point), u'0') + ascii(bits) + u"B"));
        closed.push_back(words(u" = "));
    } else if (w.power >= 0 && point <= 32) {
        closed.push_back(code(ascii(bits) + Text(static_cast<std::size_t>(w.power), u'0') + u"B"));
        closed.push_back(words(u" = "));
    }
    if (w.odd == 1) {
        closed.push_back(power2(w.power));
    } else {
        closed.push_back(words(integer(static_cast<std::int64_t>(w.odd))));
        if (w.power != 0) {
            closed.push_back(words(u" × "));
            closed.push_back(power2(w.power));
        }
    }
    d.line(closed);
    if (w.kind == PatternWorking::Kind::subnormal) {
        int lowest = w.powers.empty() ? 0 : w.powers.back();
        d.line({words(u"（尾数最低的 1 在 "), power2(-lowest), words(u"，乘以 "),
                power2(shape.smallestnormal), words(u"：得 "), power2(-lowest), words(u" × "),
                power2(shape.smallestnormal), words(u" = "), power2(shape.smallestnormal - lowest),
                words(u"）")});
    }
    Line exact{words(u"真值 = ")};
    for (Span& s : decimalspans(w.exact, 120))
        exact.push_back(s);
    d.line(exact);
}

void outputstep(Steps& steps, const PatternWorking& w) {
    Document& d = steps.document;
    steps.heading(u"输出");
    if (w.precision == Precision::single) {
        d.line({words(u"保留 7 位有效数字（就近舍入，偶数），去掉末尾的 0："), code(w.output)});
        if (w.kind != PatternWorking::Kind::zero) {
            if (w.readsback)
                d.line(u"这 7 位数字读回仍是这个单精度数。");
            else
                d.line(
                    {words(u"这 7 "
                           u"位数字读回得到另一个单精度数，不能确定这个数；能确定它的最短写法是 "),
                     code(w.shortest)});
        }
    } else {
        d.line({words(u"能读回这个双精度数的最短写法："), code(w.output)});
    }
}

Document patternphrase(const PatternWorking& w) {
    const Shape shape = shapeof(w.precision);
    Document d;
    d.title(u"IEEE 754 " + precisionname(w.precision) + u"机器数转换为十进制数");
    Steps steps{d};
    machinestep(steps, w, shape);
    signstep(steps, w);
    exponentstep(steps, w, shape);
    if (w.kind == PatternWorking::Kind::infinity || w.kind == PatternWorking::Kind::nan) {
        steps.heading(u"输出");
        d.line({code(w.output)});
        return d;
    }
    significandstep(steps, w, shape);
    valuestep(steps, w, shape);
    outputstep(steps, w);
    return d;
}

Document fieldsphrase(const FieldsWorking& w) {
    Document d;
    d.title(u"IEEE 754 单精度字段转换为十进制数");
    const Text& fraction = w.fields.fractionbits;
    d.line(u"这些字段不是 1 + 8 + 23 位的二进制数字：十进制按输入的字符逐个计算。");
    d.line(u"拆分：符号位 " + quoted(w.fields.signbit) + u"，阶码位 " +
           quoted(w.fields.exponentbits) + u"，尾数位 " + quoted(fraction) + u"（" +
           integer(static_cast<std::int64_t>(fraction.size())) + u" 个字符）");
    Steps steps{d};
    steps.heading(u"符号位");
    d.line(u"s = " + w.fields.signbit + (w.fields.signbit == u"1" ? u" → 负数" : u" → 正数"));
    steps.heading(u"阶码（移码，偏置值 127）");
    d.line(quoted(w.fields.exponentbits) + u" = " + integer(w.field) + u"（不是数字的字符计作 0）");
    if (w.denormal)
        d.line(u"阶码全 0：非规格化数，e = -126，没有隐含位。");
    else if (w.special)
        d.line(u"阶码全 1：无穷大或 NaN。");
    else
        d.line(u"规格化数：e = E - 127 = " + integer(w.field - 127));
    steps.heading(u"尾数");
    d.line(u"每个字符按它的数值计：第 k 个字符的数字 d 计作 d × 2^-k。");
    for (std::size_t i = 0; i < w.odd.size() && i < kShownTerms; ++i) {
        const OddCharacter& c = w.odd[i];
        Text place = u"第 " + integer(static_cast<std::int64_t>(c.position)) + u" 个字符 " +
                     quoted(Text(1, c.character));
        Text k = integer(static_cast<std::int64_t>(c.position));
        if (c.value == 0)
            d.line(place + u" 不是数字，计作 0");
        else if (c.value > 1)
            d.line(place + u" 计作 " + integer(c.value) + u" × 2^-" + k + u"，比 1 多出 " +
                   integer(c.value - 1) + u" × 2^-" + k);
        else
            d.line(place + u" 计作 " + integer(c.value) + u" × 2^-" + k);
    }
    if (w.odd.size() > kShownTerms)
        d.line(u"…（共 " + integer(static_cast<std::int64_t>(w.odd.size())) +
               u" 个不是 0 或 1 的字符）");
    steps.heading(u"数值");
    if (w.special) {
        d.line(w.fractionzero ? u"尾数为 0：无穷大。" : u"尾数不为 0：NaN。");
    } else {
        Line line{words(w.denormal ? u"0.尾数 × 2^-126 = " : u"1.尾数 × 2^e = ")};
        for (Span& s : decimalspans(w.exact, 120))
            line.push_back(s);
        d.line(line);
        if (w.zerodivisor)
            d.line(u"尾数位连同隐含位读成的数为 0（例如 “e-999” 读作 10 的幂）：" +
                   Text(msgZeroDivisor.prompt()));
    }
    steps.heading(u"输出");
    d.line(u"保留 7 位有效数字（就近舍入，偶数），去掉末尾的 0：" + w.output);
    return d;
}

} // namespace

Document phrase(const DecodeWorking& working) {
    if (const auto* pattern = std::get_if<PatternWorking>(&working))
        return patternphrase(*pattern);
    return fieldsphrase(std::get<FieldsWorking>(working));
}

} // namespace tessarin
