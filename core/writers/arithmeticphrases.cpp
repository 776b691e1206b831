#include "writers/arithmeticphrases.h"

#include "writers/notation.h"
#include "writers/phrases.h"

#include <string>

namespace tessarin {
namespace {

constexpr std::size_t kValueDigits = 40;

Text bit(bool one) {
    return one ? u"1" : u"0";
}

// The low `n` bits of a wide value, most significant first.
Text widebits(Wide value, int n) {
    Text out(static_cast<std::size_t>(n > 0 ? n : 0), u'0');
    for (int i = 0; i < n; ++i)
        if (bitat(value, i))
            out[static_cast<std::size_t>(n - 1 - i)] = u'1';
    return out;
}

// value × 2^-fraction as binary digits, `whole` of them before the point.
Text fixed(Wide value, int fraction, int whole = 1) {
    Text all = widebits(value, whole + fraction);
    return all.substr(0, static_cast<std::size_t>(whole)) + u"." +
           all.substr(static_cast<std::size_t>(whole));
}

// "保护位 G = 1，舍入位 R = 0，粘滞位 S = 1", each bit in its mark.
Line roundingbits(bool guard, bool round, bool sticky) {
    return {words(u"保护位 G = "),   code(bit(guard), Tone::guard),
            words(u"，舍入位 R = "), code(bit(round), Tone::round),
            words(u"，粘滞位 S = "), code(bit(sticky), Tone::sticky)};
}

// The three bits past the last place, written after a space.
void appendrounding(Line& line, bool guard, bool round, bool sticky) {
    line.push_back(words(u" "));
    line.push_back(code(bit(guard), Tone::guard));
    line.push_back(code(bit(round), Tone::round));
    line.push_back(code(bit(sticky), Tone::sticky));
}

void append(Line& line, Line more) {
    for (Span& span : more)
        line.push_back(std::move(span));
}

Text signed_(std::int64_t value) {
    return value < 0 ? u"(" + integer(value) + u")" : integer(value);
}

struct Steps {
    Document& document;
    int next = 1;
    void heading(std::u16string_view title) {
        document.heading(integer(next++) + u". " + Text(title));
    }
};

class Phrasing {
public:
    explicit Phrasing(const ArithmeticWorking& working)
        : w(working), shape(shapeof(working.precision)), p(shape.fractionbits) {}

    Document phrase() {
        d.title(u"浮点运算：x " + operationsign(w.operation) + u" y（" +
                precisionname(w.precision) + u"，" + directionname(w.direction) + u"）");
        operandstep();
        if (w.special != Special::none) {
            specialstep();
        } else if (w.operation == Operation::add || w.operation == Operation::subtract) {
            alignmentstep();
            significandstep();
            if (!w.exactzero) {
                normalizationstep();
                roundingstep();
                rangestep();
            }
        } else {
            signstep();
            exponentstep();
            productstep();
            normalizationstep();
            roundingstep();
            rangestep();
        }
        resultstep();
        return std::move(d);
    }

private:
    const ArithmeticWorking& w;
    const Shape shape;
    const int p; // fraction bits
    Document d;
    Steps steps{d};

    bool sum() const { return w.operation == Operation::add || w.operation == Operation::subtract; }
    Text bias() const { return integer(shape.bias); }

    // 1.f or 0.f of an operand, its fraction bits all written.
    Text significand(const Operand& o) const { return fixed(o.significand, p); }

    Text infinity(bool negative) const { return negative ? u"-∞" : u"+∞"; }

    Line valueline(const Text& name, const Operand& o) {
        Line line{words(name + u" = ")};
        if (o.iszero()) {
            line.push_back(words(o.negative ? u"-0" : u"+0"));
            return line;
        }
        line.push_back(words(o.negative ? u"-" : u"+"));
        line.push_back(code(significand(o), Tone::fraction));
        line.push_back(words(u" × "));
        line.push_back(power2(o.exponent));
        if (o.kind == OperandKind::subnormal) {
            line.push_back(words(u" = " + Text(o.negative ? u"-" : u"+")));
            line.push_back(code(fixed(o.normalsignificand(), p), Tone::fraction));
            line.push_back(words(u" × "));
            line.push_back(power2(o.normalexponent()));
        }
        line.push_back(words(u" = "));
        append(line, decimalspans(*o.value, kValueDigits));
        line.push_back(words(u"（真值）"));
        return line;
    }

    void operand(const Text& name, const Operand& o) {
        Line head{words(name + u" = ")};
        if (o.machinenumber || o.typed.empty()) {
            head.push_back(code(machinenumber(o.bits, shape)));
            head.push_back(words(u"（机器数）"));
        } else {
            head.push_back(words(o.typed));
            head.push_back(
                words(o.rounded ? u"：不能精确表示为" + precisionname(w.precision) +
                                      u"数，按就近舍入（偶数）取最近的，机器数 "
                                : u"：精确表示为" + precisionname(w.precision) + u"数，机器数 "));
            head.push_back(code(machinenumber(o.bits, shape)));
        }
        d.line(head);
        Line bits{words(u"    ")};
        append(bits, nibbles(o.bits, shape));
        d.line(bits);
        Line parts{words(u"    ")};
        append(parts, fields(o.bits, shape));
        d.line(parts);
        Text e = integer(o.exponentfield);
        switch (o.kind) {
        case OperandKind::normal:
            d.line({words(u"    规格化数：E = " + e + u"，e = E - " + bias() + u" = " +
                          integer(o.exponent) + u"，尾数 1.f = "),
                    code(significand(o), Tone::fraction), words(u"（隐含位 1）")});
            d.line(valueline(u"    " + name, o));
            break;
        case OperandKind::subnormal:
            d.line({words(u"    非规格化数：E = 0，e = 1 - " + bias() + u" = " +
                          integer(o.exponent) + u"，尾数 0.f = "),
                    code(significand(o), Tone::fraction), words(u"（没有隐含位）")});
            d.line(valueline(u"    " + name, o));
            break;
        case OperandKind::zero:
            d.line(u"    阶码、尾数全 0：" + name + u" = " + (o.negative ? u"-0" : u"+0"));
            break;
        case OperandKind::infinity:
            d.line(u"    阶码全 1、尾数全 0：" + name + u" = " + infinity(o.negative));
            break;
        case OperandKind::quietnan:
            d.line(u"    阶码全 1、尾数不全为 0，尾数最高位为 1：" + name + u" 是静默 NaN");
            break;
        case OperandKind::signallingnan:
            d.line(u"    阶码全 1、尾数不全为 0，尾数最高位为 0：" + name + u" 是信号 NaN");
            break;
        }
    }

    void operandstep() {
        steps.heading(u"操作数");
        operand(u"x", w.x);
        operand(u"y", w.y);
        if (w.special == Special::none)
            d.line(u"x、y 都是不为 0 的有限数：按步骤计算。");
    }

    // NaN, infinities and zeros, settled before any step.
    void specialstep() {
        steps.heading(u"特殊值");
        Text op = operationsign(w.operation);
        const Operand& x = w.x;
        const Operand& y = w.y;
        bool yneg = y.negative != (w.operation == Operation::subtract);
        switch (w.special) {
        case Special::nanoperand: {
            bool xnan = x.isnan();
            d.decision({words(Text(xnan ? u"x" : u"y") + u" 是 NaN：NaN 参加的运算，结果是 "),
                        strong(u"NaN")});
            if (w.raised.invalid)
                d.line(u"信号 NaN 参加运算：异常「无效」；结果是静默 NaN（尾数最高位置 1）。");
            else
                d.line(u"静默 NaN 在运算中传递下去，不引发异常。");
            break;
        }
        case Special::invalid:
            if (sum())
                d.decision({words(u"两个符号相反的无穷大相加（" + infinity(x.negative) + u" " + op +
                                  u" " + infinity(y.negative) + u"）没有确定的值：结果是 "),
                            strong(u"NaN"), words(u"，异常「无效」")});
            else if (w.operation == Operation::multiply)
                d.decision({words(u"0 × ∞ 没有确定的值：结果是 "), strong(u"NaN"),
                            words(u"，异常「无效」")});
            else
                d.decision({words(x.iszero() ? u"0 ÷ 0" : u"∞ ÷ ∞"),
                            words(u" 没有确定的值：结果是 "), strong(u"NaN"),
                            words(u"，异常「无效」")});
            break;
        case Special::infinity:
            if (sum())
                d.decision({words(u"无穷大加（减）有限数或同号的无穷大，仍是无穷大："),
                            strong(infinity(w.result.negative))});
            else if (w.result.iszero())
                d.decision({words(u"有限数 ÷ ∞ = 0，符号 s = sx ⊕ sy："),
                            strong(w.result.negative ? u"-0" : u"+0")});
            else
                d.decision({words(w.operation == Operation::multiply
                                      ? u"∞ × 不为 0 的数 = ∞，符号 s = sx ⊕ sy："
                                      : u"∞ ÷ 有限数 = ∞，符号 s = sx ⊕ sy："),
                            strong(infinity(w.result.negative))});
            break;
        case Special::divisionbyzero:
            d.decision({words(u"除数 y = 0，被除数不为 0：结果是 "),
                        strong(infinity(w.result.negative)), words(u"，异常「除以零」")});
            break;
        case Special::zerooperand:
            if (!sum()) {
                d.decision({words(w.operation == Operation::multiply
                                      ? u"有一个因数为 0：积为 0，符号 s = sx ⊕ sy："
                                      : u"被除数为 0：商为 0，符号 s = sx ⊕ sy："),
                            strong(w.result.negative ? u"-0" : u"+0")});
            } else if (x.iszero() && y.iszero()) {
                d.decision(
                    {words(
                         x.negative == yneg
                             ? u"两个同号的 0 相加：结果是同号的 0："
                             : u"两个异号的 0 相加：IEEE 754 规定结果为 +0，向负无穷舍入时为 -0："),
                     strong(w.result.negative ? u"-0" : u"+0")});
            } else if (y.iszero()) {
                d.decision({words(u"y 为 0：x " + op + u" 0 = x，无需计算")});
            } else {
                d.decision(
                    {words(w.operation == Operation::subtract ? u"x 为 0：0 - y = -y，无需计算"
                                                              : u"x 为 0：0 + y = y，无需计算")});
            }
            break;
        case Special::none:
            break;
        }
    }

    void alignmentstep() {
        const AlignmentStep& a = *w.alignment;
        steps.heading(u"对阶（小阶向大阶看齐）");
        if (w.operation == Operation::subtract)
            d.line(u"减法按 x - y = x + (-y) 计算：y 的符号变反。");
        Text shifted = a.xshifted ? u"x" : u"y";
        if (a.difference == 0) {
            d.line(u"ex = ey = " + integer(a.larger) + u"：阶码相同，无需对阶。");
            return;
        }
        Text ex = integer(a.xshifted ? a.smaller : a.larger);
        Text ey = integer(a.xshifted ? a.larger : a.smaller);
        d.line(u"ΔE = ex - ey = " + signed_(a.xshifted ? a.smaller : a.larger) + u" - " +
               signed_(a.xshifted ? a.larger : a.smaller) + u" = " +
               integer(a.xshifted ? -a.difference : a.difference) + u"：" + shifted +
               u" 的阶码小，" + shifted + u" 的尾数右移 " + integer(a.difference) +
               u" 位，阶码变为 " + integer(a.larger) + u"。");
        const Operand& o = a.xshifted ? w.x : w.y;
        Line moved{words(shifted + u" 的尾数 "), code(significand(o), Tone::fraction),
                   words(u" → "), code(fixed(a.shifted, p), Tone::fraction)};
        appendrounding(moved, a.guard, a.round, a.sticky);
        d.line(moved);
        Line bits{words(u"移出的位：")};
        append(bits, roundingbits(a.guard, a.round, a.sticky));
        d.line(bits);
        if (a.onlysticky())
            d.line(u"右移 " + integer(a.difference) + u" 位，比尾数的 " + integer(p + 1) +
                   u" 位多出 2 位以上：所有的 1 都移到了舍入位之后，只剩粘滞位 S = 1。");
    }

    void significandstep() {
        const SignificandStep& s = *w.significands;
        const AlignmentStep& a = *w.alignment;
        steps.heading(u"尾数加减");
        Text larger = a.xshifted ? u"y" : u"x", smaller = a.xshifted ? u"x" : u"y";
        if (!s.subtract)
            d.line(u"符号相同：两个尾数（原码，隐含位写出）相加，结果的符号为 " +
                   Text(s.negative ? u"-" : u"+") + u"。");
        else
            d.line(u"符号相反：绝对值大的尾数减去小的，结果取绝对值大者的符号 " +
                   Text(s.negative ? u"-" : u"+") + u"。");
        auto row = [&](const Text& sign, std::uint64_t value) {
            Line cell{code(fixed(value >> 3, p, 2), Tone::fraction)};
            appendrounding(cell, (value >> 2 & 1) != 0, (value >> 1 & 1) != 0, (value & 1) != 0);
            return std::vector<Line>{{words(sign)}, cell};
        };
        std::uint64_t first = s.reversed ? s.shifted : s.larger;
        std::uint64_t second = s.reversed ? s.larger : s.shifted;
        if (s.reversed)
            d.line(smaller + u" 的尾数较大：用它减去 " + larger + u" 的。");
        d.table({row(u"", first), row(s.subtract ? u"-" : u"+", second), row(u"=", s.value)});
        if (w.exactzero)
            d.decision({words(u"尾数相减得 0：结果是 "), strong(w.result.negative ? u"-0" : u"+0"),
                        words(w.direction == Direction::down
                                  ? u"（IEEE 754：相等的数相减，向负无穷舍入时为 -0）"
                                  : u"（IEEE 754：相等的数相减得 +0，只有向负无穷舍入时为 -0）")});
    }

    void signstep() {
        steps.heading(u"符号");
        d.line(u"s = sx ⊕ sy = " + bit(w.x.negative) + u" ⊕ " + bit(w.y.negative) + u" = " +
               bit(w.negative));
    }

    void exponentstep() {
        const ExponentStep& e = *w.exponents;
        bool product = w.operation == Operation::multiply;
        steps.heading(product ? u"阶码相加（移码，减去偏置值 " + bias() + u"）"
                              : u"阶码相减（移码，加上偏置值 " + bias() + u"）");
        for (const auto* o : {&w.x, &w.y})
            if (o->kind == OperandKind::subnormal)
                d.line({words(Text(o == &w.x ? u"x" : u"y") + u" 是非规格化数，先规格化为 "),
                        code(fixed(o->normalsignificand(), p), Tone::fraction), words(u" × "),
                        power2(o->normalexponent()),
                        words(u"，按 E = e + " + bias() + u" = " +
                              integer(o->normalexponent() + shape.bias) + u" 计")});
        d.line(u"E = Ex " + Text(product ? u"+" : u"-") + u" Ey " + (product ? u"-" : u"+") + u" " +
               bias() + u" = " + integer(e.xfield) + (product ? u" + " : u" - ") +
               signed_(e.yfield) + (product ? u" - " : u" + ") + bias() + u" = " +
               integer(e.field) + u"（e = E - " + bias() + u" = " + integer(e.field - shape.bias) +
               u"）");
        if (!product)
            d.line(u"（相减时两个偏置值抵消，所以要再加上一个偏置值；相乘时相加多出一个，要减去）");
        else
            d.line(u"（相加时两个偏置值多出一个，所以要减去一个偏置值）");
    }

    void productstep() {
        const SignificandProductStep& q = *w.product;
        bool product = w.operation == Operation::multiply;
        steps.heading(product ? u"尾数相乘" : u"尾数相除");
        Text mx = fixed(w.x.normalsignificand(), p), my = fixed(w.y.normalsignificand(), p);
        if (product) {
            d.line(u"两个 " + integer(p + 1) + u" 位的尾数相乘，得到 " + integer(2 * (p + 1)) +
                   u" 位的完整乘积（小数点前两位）：");
            d.table({{{words(u"")}, {code(u" " + mx, Tone::fraction)}},
                     {{words(u"×")}, {code(u" " + my, Tone::fraction)}},
                     {{words(u"=")}, {code(fixed(q.value, q.fractionbits, 2), Tone::fraction)}}});
        } else {
            d.line(u"被除数的尾数除以除数的尾数，商求到小数点后 " + integer(q.fractionbits) +
                   u" 位：");
            d.table({{{words(u"")}, {code(mx, Tone::fraction)}},
                     {{words(u"÷")}, {code(my, Tone::fraction)}},
                     {{words(u"=")}, {code(fixed(q.value, q.fractionbits), Tone::fraction)}}});
            d.line(q.remainder ? u"余数不为 0：后面还有 1，记入粘滞位 S = 1。"
                               : u"余数为 0：商到此为止是精确的。");
        }
    }

    void normalizationstep() {
        const NormalizationStep& n = *w.normalization;
        steps.heading(u"规格化");
        Text what = sum() ? u"尾数" : w.operation == Operation::multiply ? u"乘积" : u"商";
        int before = n.shift == Shift::right  ? n.exponent - 1
                     : n.shift == Shift::left ? n.exponent + n.places
                                              : n.exponent;
        switch (n.shift) {
        case Shift::right:
            d.decision(
                {words(what + u" ≥ 2（小数点前有两位）："), strong(u"右规 1 位"),
                 words(u"，阶码加 1：e = " + integer(before) + u" + 1 = " + integer(n.exponent))});
            if (sum())
                d.line(
                    u"移出的一位进入保护位，原来的保护位成为舍入位，舍入位与粘滞位合并为粘滞位。");
            break;
        case Shift::left:
            d.decision({words(what + u" < 1：最高的 1 在小数点后第 " + integer(n.places) +
                              (n.stopped ? u" 位之后" : u" 位") + u"，"),
                        strong(u"左规 " + integer(n.places) + u" 位"),
                        words(u"，阶码减 " + integer(n.places) + u"：e = " + integer(before) +
                              u" - " + integer(n.places) + u" = " + integer(n.exponent))});
            if (n.places == 1 && sum())
                d.line(u"保护位移入尾数的末位，舍入位成为保护位，粘滞位成为舍入位。");
            break;
        case Shift::none:
            if (n.stopped)
                break;
            d.line(what + u"已是 1.f 的形式（1 ≤ " + what + u" < 2）：无需规格化，e = " +
                   integer(n.exponent) + u"。");
            break;
        }
        if (n.stopped)
            d.line({words(u"阶码已减到最小的 " + integer(shape.smallestnormal) +
                          u"，不能再左规：结果是非规格化数 0.f × "),
                    power2(shape.smallestnormal), words(u"。")});
        Line kept{code(fixed(n.kept, p), Tone::fraction)};
        appendrounding(kept, n.guard, n.round, n.sticky);
        kept.push_back(words(u" × "));
        kept.push_back(power2(n.exponent));
        d.line(kept);
        if (w.subnormal) {
            const SubnormalStep& s = *w.subnormal;
            d.line({words(u"e = " + integer(n.exponent) + u" 低于最小的规格化阶码 " +
                          integer(shape.smallestnormal) + u"：尾数右移 " + integer(s.places) +
                          u" 位，e 取 " + integer(shape.smallestnormal) +
                          u"，成为非规格化数（阶码 E = 0）：")});
            Line moved{code(fixed(s.kept, p), Tone::fraction)};
            appendrounding(moved, s.guard, s.round, s.sticky);
            moved.push_back(words(u" × "));
            moved.push_back(power2(shape.smallestnormal));
            d.line(moved);
        }
    }

    Line decisionline() const {
        const RoundingStep& r = *w.rounding;
        Text up = u"末位加 1", keep = u"舍去";
        bool odd = (r.kept & 1) != 0;
        bool negative = w.negative;
        if (r.exact())
            return {strong(u"精确，无需舍入"), words(u"：舍掉的位全为 0")};
        switch (w.direction) {
        case Direction::nearesteven:
            if (!r.guard)
                return {words(u"G = 0：舍掉的部分不到末位的一半 → "), strong(keep)};
            if (r.round || r.sticky)
                return {words(u"G = 1 且 R、S 不全为 0：舍掉的部分超过末位的一半 → "), strong(up)};
            return {words(u"G = 1，R = S = 0：正好是末位的一半（中间值），取偶数：末位为 " +
                          bit(odd) + u" → "),
                    strong(odd ? up : keep)};
        case Direction::nearestaway:
            return r.guard ? Line{words(u"舍掉的最高位 G = 1 → "), strong(up)}
                           : Line{words(u"舍掉的最高位 G = 0 → "), strong(keep)};
        case Direction::towardzero:
            return {words(u"舍掉的部分直接丢弃 → "), strong(keep)};
        case Direction::up:
            return negative ? Line{words(u"结果为负：丢弃舍掉的部分，数就变大 → "), strong(keep)}
                            : Line{words(u"结果为正且舍掉的部分不为 0 → "), strong(up)};
        case Direction::down:
            return negative ? Line{words(u"结果为负且舍掉的部分不为 0 → "), strong(up)}
                            : Line{words(u"结果为正：丢弃舍掉的部分，数就变小 → "), strong(keep)};
        case Direction::jam:
            return odd ? Line{words(u"舍掉的部分不为 0，末位本来就是 1 → "), strong(u"末位保持 1")}
                       : Line{words(u"舍掉的部分不为 0 → "), strong(u"末位置 1")};
        }
        return {};
    }

    void roundingstep() {
        const RoundingStep& r = *w.rounding;
        steps.heading(u"舍入：" + directionname(w.direction));
        d.line(roundingbits(r.guard, r.round, r.sticky));
        d.decision(decisionline());
        int before = r.exponent - (r.carry ? 1 : 0);
        if (r.carry) {
            d.line({words(u"末位加 1 一直进位到隐含位之前：尾数成为 "),
                    code(fixed(r.rounded, p, 2), Tone::fraction),
                    words(u"，再右规 1 位：1.000…0 × "), power2(r.exponent),
                    words(u"（e = " + integer(before) + u" + 1 = " + integer(r.exponent) + u"）")});
        } else if (r.tonormal) {
            d.line({words(u"末位加 1 进位到隐含位：成为最小的规格化数 1.000…0 × "),
                    power2(shape.smallestnormal)});
        } else if (r.roundup || r.jammed) {
            d.line({words(r.jammed ? u"末位置 1 后尾数：" : u"末位加 1 后尾数："),
                    code(fixed(r.rounded, p), Tone::fraction), words(u" × "), power2(r.exponent)});
        }
    }

    void rangestep() {
        const RangeStep& g = *w.range;
        steps.heading(u"溢出判断");
        Text e = integer(g.exponent);
        if (g.overflow) {
            d.decision(
                {words(u"e = " + e + u" > " + integer(shape.largest) + u"（阶码 E = " +
                       integer(g.exponent + shape.bias) + u"，超出 " + integer(shape.exponentbits) +
                       u" 位阶码能表示的 1 到 " + integer(shape.largest + shape.bias) + u"）："),
                 strong(u"上溢")});
            d.line(
                u"按" + directionname(w.direction) +
                (w.result.kind == OperandKind::infinity ? u"，上溢的结果是无穷大 "
                                                        : u"，上溢的结果是最大的有限数 ") +
                (w.result.kind == OperandKind::infinity ? infinity(w.result.negative) : Text(u"")) +
                u"。");
            return;
        }
        if (g.zero) {
            d.decision({words(u"舍入后尾数为 0：结果太小，"), strong(u"下溢"),
                        words(u"为 " + Text(w.result.negative ? u"-0" : u"+0"))});
            return;
        }
        if (g.subnormal) {
            d.decision({words(u"e = " + e + u"，尾数 0.f：结果低于最小的规格化数 "),
                        power2(shape.smallestnormal), words(u"，是"), strong(u"非规格化数"),
                        words(u"（阶码 E = 0）")});
            d.line(g.underflow ? u"结果太小而且不精确：异常「下溢」。"
                               : u"结果虽小但是精确：不引发下溢异常。");
            return;
        }
        d.decision(
            {words(integer(shape.smallestnormal) + u" ≤ e = " + e + u" ≤ " +
                   integer(shape.largest) + u"："),
             strong(u"不溢出"),
             words(u"，阶码 E = e + " + bias() + u" = " + integer(g.exponent + shape.bias))});
        if (g.underflow)
            d.line(u"舍入前低于最小的规格化数而且不精确：异常「下溢」。");
    }

    void resultstep() {
        const Operand& r = w.result;
        steps.heading(u"结果");
        d.line(fields(r.bits, shape));
        Line bits{words(integer(shape.bits) + u" 位：")};
        append(bits, nibbles(r.bits, shape));
        bits.push_back(words(u" = "));
        bits.push_back(code(machinenumber(r.bits, shape)));
        d.line(bits);
        if (r.isnan()) {
            d.line(u"真值：NaN（不是数）");
        } else if (r.kind == OperandKind::infinity) {
            d.line(u"真值：" + infinity(r.negative));
        } else {
            Line value{words(u"真值：")};
            append(value, decimalspans(*r.value, kValueDigits));
            d.line(value);
        }
        d.line(u"异常：" + raisedtext(w.raised));
        d.line({words(u"机器数："), code(machinenumber(r.bits, shape))});
    }
};

} // namespace

Text operationsign(Operation operation) {
    switch (operation) {
    case Operation::add:
        return u"+";
    case Operation::subtract:
        return u"-";
    case Operation::multiply:
        return u"×";
    case Operation::divide:
        return u"÷";
    }
    return {};
}

Document phrase(const ArithmeticWorking& working) {
    return Phrasing(working).phrase();
}

} // namespace tessarin
