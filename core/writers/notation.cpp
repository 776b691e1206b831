#include "writers/notation.h"

#include "text/hexdigits.h"

namespace tessarin {

Text ascii(std::string_view text) {
    return Text(text.begin(), text.end());
}

Text integer(std::int64_t value) {
    return ascii(std::to_string(value));
}

Span power2(std::int64_t exponent) {
    return power(u"2", integer(exponent));
}

Line scientific(const Text& etext) {
    auto e = etext.find(u'E');
    if (e == Text::npos)
        return {words(etext)};
    Text mantissa = etext.substr(0, e);
    int exponent =
        std::stoi(std::string(etext.begin() + static_cast<std::ptrdiff_t>(e) + 1, etext.end()));
    if (exponent == 0)
        return {words(mantissa)};
    Line line;
    if (mantissa != u"1" && mantissa != u"-1")
        line.push_back(words(mantissa + u" × "));
    else if (mantissa == u"-1")
        line.push_back(words(u"-"));
    line.push_back(power(u"10", integer(exponent)));
    return line;
}

Line decimalspans(const ExactDecimal& value, std::size_t keep) {
    Text text = decimaltext(value, keep);
    Line line = scientific(text);
    if (value.digits.size() > keep)
        line.push_back(words(u"（共 " + integer(static_cast<std::int64_t>(value.digits.size())) +
                             u" 位有效数字）"));
    return line;
}

Text raisedtext(const Exceptions& raised) {
    Text out;
    auto add = [&](bool on, std::u16string_view name) {
        if (!on)
            return;
        if (!out.empty())
            out += u'、';
        out += name;
    };
    add(raised.invalid, u"无效");
    add(raised.divisionbyzero, u"除以零");
    add(raised.overflow, u"上溢");
    add(raised.underflow, u"下溢");
    add(raised.inexact, u"不精确");
    return out.empty() ? u"无" : out;
}

std::string bitstring(std::uint64_t value, int n) {
    std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '0');
    for (int i = 0; i < n; ++i)
        if (value >> i & 1)
            out[static_cast<std::size_t>(n - 1 - i)] = '1';
    return out;
}

Line nibbles(std::uint64_t bits, const Shape& shape) {
    std::string all = bitstring(bits, shape.bits);
    Line line;
    auto toneat = [&](int i) {
        return i == 0 ? Tone::sign : i <= shape.exponentbits ? Tone::exponent : Tone::fraction;
    };
    Text run;
    Tone tone = toneat(0);
    for (int i = 0; i < shape.bits; ++i) {
        if (toneat(i) != tone) {
            line.push_back(code(run, tone));
            run.clear();
            tone = toneat(i);
        }
        if (i > 0 && i % 4 == 0)
            run += u' ';
        run += static_cast<char16_t>(all[static_cast<std::size_t>(i)]);
    }
    line.push_back(code(run, tone));
    return line;
}

Text machinenumber(std::uint64_t bits, const Shape& shape) {
    return hexdigits(bits, shape.bits / 4) + u"H";
}

Line fields(std::uint64_t bits, const Shape& shape) {
    std::string all = bitstring(bits, shape.bits);
    auto exponentbits = static_cast<std::size_t>(shape.exponentbits);
    return {words(u"符号位 s = "), code(ascii(all.substr(0, 1)), Tone::sign),
            words(u"，阶码 E = "), code(ascii(all.substr(1, exponentbits)), Tone::exponent),
            words(u"，尾数 f = "), code(ascii(all.substr(1 + exponentbits)), Tone::fraction)};
}

} // namespace tessarin
