#include "singledetails.h"

#include "bignumber.h"
#include "decimalnumber.h"
#include "primitives.h"
#include "singleformat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>

namespace tessarin {
namespace {

constexpr std::uint32_t kSignBit = 0x80000000u;
constexpr std::uint32_t kFractionMask = (1u << single::kFractionBits) - 1;
constexpr std::size_t kErrorDigits = 4;
constexpr std::size_t kLineLength = 48; // longer values continue on the next line

Text widen(std::string_view ascii) {
    return Text(ascii.begin(), ascii.end());
}

// Texts joined by appending (GCC 12 misreads "literal" + string at -O3 as an
// overlapping copy, and the build treats warnings as errors).
std::string join(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts)
        out.append(part);
    return out;
}
Text join(std::initializer_list<std::u16string_view> parts) {
    Text out;
    for (std::u16string_view part : parts)
        out.append(part);
    return out;
}

int exponentfield(std::uint32_t bits) {
    return static_cast<int>(bits >> single::kFractionBits & single::kExponentAllOnes);
}

bool isfinitepattern(std::uint32_t bits) {
    return exponentfield(bits) != single::kExponentAllOnes;
}

// |value| = significand × 2^power.
struct Dyadic {
    std::uint32_t significand;
    int power;
};
Dyadic magnitudeof(std::uint32_t bits) {
    int field = exponentfield(bits);
    std::uint32_t fraction = bits & kFractionMask;
    if (field == 0)
        return {fraction, single::kSubnormalExponent - single::kFractionBits};
    return {fraction | (1u << single::kFractionBits),
            field - single::kExponentBias - single::kFractionBits};
}

// "E-07", "E+38": the exponent the way numtext writes it.
std::string exponenttext(std::int64_t exponent) {
    std::int64_t magnitude = exponent < 0 ? -exponent : exponent;
    return join({exponent < 0 ? "E-" : "E+", magnitude < 10 ? "0" : "", std::to_string(magnitude)});
}

// digits × 10^exponent with every digit, positional from 10^-6 up, else
// d.ddd...E-XX. The digits have no leading zeros.
std::string alldigits(std::string digits, std::int64_t exponent) {
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    auto length = static_cast<std::int64_t>(digits.size());
    std::int64_t leading = exponent + length - 1;
    if (leading < -6) {
        std::string out = digits.substr(0, 1);
        if (length > 1)
            out.append(".").append(digits, 1);
        return out + exponenttext(leading);
    }
    if (exponent >= 0)
        return digits.append(static_cast<std::size_t>(exponent), '0');
    if (leading < 0)
        return join({"0.", std::string(static_cast<std::size_t>(-leading - 1), '0'), digits});
    auto whole = static_cast<std::size_t>(leading + 1);
    return join(
        {std::string_view(digits).substr(0, whole), ".", std::string_view(digits).substr(whole)});
}

// digits × 10^exponent to `keep` significant digits, ties to even: d.ddE-XX.
std::string fewdigits(std::string digits, std::int64_t exponent, std::size_t keep) {
    if (digits.size() > keep) {
        exponent += static_cast<std::int64_t>(digits.size() - keep);
        char next = digits[keep];
        bool rest = digits.find_first_not_of('0', keep + 1) != std::string::npos;
        digits.resize(keep);
        bool up = next > '5' || (next == '5' && (rest || (digits.back() - '0') % 2 == 1));
        for (std::size_t i = keep; up && i-- > 0;) {
            up = digits[i] == '9';
            digits[i] = up ? '0' : static_cast<char>(digits[i] + 1);
        }
        if (up) { // 9.999 became 10.00
            digits[0] = '1';
            ++exponent;
        }
    }
    std::int64_t leading = exponent + static_cast<std::int64_t>(digits.size()) - 1;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out = digits.substr(0, 1);
    if (digits.size() > 1)
        out.append(".").append(digits, 1);
    return out + exponenttext(leading);
}

// An exact difference: ±digits × 10^exponent; no digits for zero.
struct Difference {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;

    std::int64_t leading() const { return exponent + static_cast<std::int64_t>(digits.size()) - 1; }
    std::string text() const {
        return digits.empty()
                   ? "0"
                   : join({negative ? "-" : "", fewdigits(digits, exponent, kErrorDigits)});
    }
};

// typed − stored exactly, both made whole by the same 10^a × 2^b.
Difference exacterror(const DecimalNumber& typed, std::uint32_t bits) {
    Dyadic stored = magnitudeof(bits);
    bool storednegative = (bits & kSignBit) != 0;
    std::string typeddigits(typed.digits.begin(), typed.digits.end());
    if (stored.significand == 0) // nothing stored: the error is the typed value
        return {typed.negative, typeddigits, typed.exponent};

    std::int64_t a = std::max<std::int64_t>(0, -typed.exponent);
    std::int64_t b = std::max(0, -stored.power);
    BigNumber t = BigNumber::fromdigits(typeddigits);
    t.multiplypowerof10(static_cast<std::size_t>(typed.exponent + a))
        .shiftleft(static_cast<std::size_t>(b));
    BigNumber s(stored.significand);
    s.shiftleft(static_cast<std::size_t>(stored.power + b))
        .multiplypowerof10(static_cast<std::size_t>(a));
    int order = compare(t, s);
    if (order == 0)
        return {};
    // Both have the same sign (the stored value is the typed one rounded), so
    // the error has the stored sign when the typed magnitude is the larger.
    bool negative = (order > 0) == storednegative;
    // |t − s| / (10^a × 2^b) = |t − s| × 5^b / 10^(a + b)
    BigNumber difference = distance(t, s);
    difference.multiplypowerof5(static_cast<std::size_t>(b));
    return {negative, difference.decimaldigits(), -(a + b)};
}

// The error for a fractional power of ten, whose value no finite text holds:
// in extended precision, far finer than the single's rounding.
std::string approximateerror(const DecimalNumber& typed, double x, std::uint32_t bits) {
    std::string text(typed.digits.begin(), typed.digits.end());
    text += 'e';
    text += std::to_string(typed.exponent);
    long double m = typed.digits.empty() ? 0.0L : std::strtold(text.c_str(), nullptr);
    long double t = m * std::pow(10.0L, static_cast<long double>(x));
    if (typed.negative)
        t = -t;
    long double error = t - static_cast<long double>(std::bit_cast<float>(bits));
    if (error == 0)
        return "0";
    std::array<char, 64> buffer{};
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(error),
                             std::chars_format::scientific, static_cast<int>(kErrorDigits - 1))
                   .ptr;
    std::string s(buffer.data(), end);
    auto e = s.find('e');
    std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
    std::int64_t exponent =
        std::stoll(s.substr(e + 1)) - static_cast<std::int64_t>(kErrorDigits - 1);
    return join({error < 0 ? "-" : "", fewdigits(digits, exponent, kErrorDigits)});
}

// A line of the summary; long values continue, indented, on further lines.
void addline(Text& summary, std::u16string_view label, const Text& value) {
    if (!summary.empty())
        summary += u'\n';
    summary.append(label);
    for (std::size_t i = 0; i < value.size(); i += kLineLength) {
        if (i > 0)
            summary += u"\n    ";
        summary += value.substr(i, kLineLength);
    }
}

std::u16string_view kindof(std::uint32_t bits) {
    bool negative = (bits & kSignBit) != 0;
    std::uint32_t fraction = bits & kFractionMask;
    switch (exponentfield(bits)) {
    case 0:
        if (fraction == 0)
            return negative ? u"负零：与正零相等，只有符号位不同" : u"正零";
        return u"非规格化数：阶码位全为 0，没有隐含的 1，有效位较少";
    case single::kExponentAllOnes:
        if (fraction == 0)
            return negative ? u"负无穷大：阶码位全为 1，尾数位全为 0"
                            : u"正无穷大：阶码位全为 1，尾数位全为 0";
        return fraction >> (single::kFractionBits - 1)
                   ? u"非数（NaN）：阶码位全为 1，尾数位不全为 0；静默 NaN"
                   : u"非数（NaN）：阶码位全为 1，尾数位不全为 0；信号 NaN";
    default:
        return {};
    }
}

SingleDetails describe(std::uint32_t bits) {
    SingleDetails details;
    details.hex = hexpattern(bits);
    details.exact = exactvalue(bits);
    if (auto kind = kindof(bits); !kind.empty())
        details.summary = Text(kind);
    addline(details.summary, u"十六进制：", details.hex);
    if (isfinitepattern(bits)) {
        addline(details.summary, u"精确值：", details.exact);
        addline(details.summary, u"最短表示：", shortesttext(bits));
        addline(details.summary, u"十六进制浮点数：", hexfloattext(bits));
    }
    return details;
}

std::optional<std::uint32_t> bitsof(std::u16string_view digits) {
    std::uint32_t bits = 0;
    for (char16_t c : digits) {
        c = halfwidth(c);
        if (c != u'0' && c != u'1')
            return std::nullopt;
        bits = bits << 1 | (c == u'1');
    }
    return bits;
}

} // namespace

Text hexpattern(std::uint32_t bits) {
    std::array<char, 8> digits{};
    auto end = std::to_chars(digits.data(), digits.data() + digits.size(), bits, 16).ptr;
    std::string hex(digits.data(), end);
    for (char& c : hex)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return widen(join({"0x", std::string(8 - hex.size(), '0'), hex}));
}

Text exactvalue(std::uint32_t bits) {
    if (!isfinitepattern(bits))
        return {};
    std::string_view sign = bits & kSignBit ? "-" : "";
    Dyadic value = magnitudeof(bits);
    if (value.significand == 0)
        return widen(join({sign, "0"}));
    BigNumber whole(value.significand);
    if (value.power >= 0) {
        whole.shiftleft(static_cast<std::size_t>(value.power));
        return widen(join({sign, alldigits(whole.decimaldigits(), 0)}));
    }
    // significand / 2^k = significand × 5^k / 10^k
    whole.multiplypowerof5(static_cast<std::size_t>(-value.power));
    return widen(join({sign, alldigits(whole.decimaldigits(), value.power)}));
}

Text shortesttext(std::uint32_t bits) {
    if (!isfinitepattern(bits))
        return {};
    std::array<char, 32> buffer{};
    auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::bit_cast<float>(bits)).ptr;
    return widen(std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())));
}

Text hexfloattext(std::uint32_t bits) {
    if (!isfinitepattern(bits))
        return {};
    std::string_view sign = bits & kSignBit ? "-" : "";
    int field = exponentfield(bits);
    std::uint32_t fraction = bits & kFractionMask;
    if (field == 0 && fraction == 0)
        return widen(join({sign, "0x0p+0"}));
    // 23 fraction bits and one zero bit make six hex digits.
    std::array<char, 8> digits{};
    auto end = std::to_chars(digits.data(), digits.data() + digits.size(), fraction << 1, 16).ptr;
    std::string zeros(6 - static_cast<std::size_t>(end - digits.data()), '0');
    int power = field == 0 ? single::kSubnormalExponent : field - single::kExponentBias;
    return widen(
        join({sign, field == 0 ? "0x0." : "0x1.", zeros,
              std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())),
              power < 0 ? "p" : "p+", std::to_string(power)}));
}

Text roundingerror(const DecimalFields& fields, std::uint32_t bits) {
    try {
        double x = numval(fields.exponent);
        DecimalNumber typed = scandecimal(fields.mantissa);
        if (fields.sign == u"-")
            typed.negative = !typed.negative;
        if (x != std::trunc(x))
            return join({u"≈", widen(approximateerror(typed, x, bits))});
        scaleexponent(typed, static_cast<std::int64_t>(std::clamp(x, -1e18, 1e18)));
        Difference error = exacterror(typed, bits);
        if (typed.digits.size() <= kKeptDigits)
            return widen(error.text());
        // The last digit stood in for dropped ones, so the typed value is known
        // to one unit there: the error is certain only far above that unit.
        std::int64_t certain = typed.exponent + 2 + static_cast<std::int64_t>(kErrorDigits);
        if (!error.digits.empty() && error.leading() >= certain)
            return join({u"≈", widen(error.text())});
        return join({u"绝对值小于 1", widen(exponenttext(certain + 1))});
    } catch (const Failure&) { // not for fields that encodesingle accepted
        return {};
    }
}

SingleDetails encodeddetails(const DecimalFields& fields, std::u16string_view bittext) {
    auto bits = bitsof(bittext);
    if (!bits || bittext.size() != single::kBits)
        return {};
    SingleDetails details = describe(*bits);
    Text error = roundingerror(fields, *bits);
    if (!error.empty())
        addline(details.summary, u"舍入误差（输入值减存储值）：", error);
    return details;
}

SingleDetails decodeddetails(const BinaryFields& fields) {
    auto sign =
        fields.signbit == u"0" || fields.signbit == u"1" ? bitsof(fields.signbit) : std::nullopt;
    auto exponent = fields.exponentbits.size() == single::kExponentBits
                        ? bitsof(fields.exponentbits)
                        : std::nullopt;
    auto fraction = fields.fractionbits.size() == single::kFractionBits
                        ? bitsof(fields.fractionbits)
                        : std::nullopt;
    if (!sign || !exponent || !fraction)
        return {{}, {}, u"位域不是完整的 1 + 8 + 23 位二进制数字，没有可以说明的单精度数。"};
    return describe(*sign << 31 | *exponent << single::kFractionBits | *fraction);
}

} // namespace tessarin
