// An operand of the arithmetic: typed as a decimal the way the mantissa field
// reads one (an `e` power inside it, C's hexadecimal floats too) and rounded
// once, to nearest, to the precision; or typed as its machine number, the
// pattern in hex digits and a trailing H. Then taken apart as the books do:
// sign, exponent field and true exponent, significand with its hidden bit.
#pragma once

#include "conversion/conversion.h"
#include "formats/precision.h"
#include "numbers/exactdecimal.h"
#include "text/text.h"

#include <cstdint>
#include <optional>

namespace tessarin {

enum class OperandKind { zero, subnormal, normal, infinity, quietnan, signallingnan };

struct Operand {
    Precision precision = Precision::single;
    bool machinenumber = false; // typed as hex digits and H
    bool rounded = false;       // a decimal the precision does not hold, rounded to nearest
    std::uint64_t bits = 0;     // the machine number
    bool negative = false;
    OperandKind kind = OperandKind::zero;
    int exponentfield = 0;      // E as stored
    std::uint64_t fraction = 0; // the fraction field as stored
    // e: E − bias, or for zero and the subnormals the smallest normal's, 1 − bias.
    int exponent = 0;
    // 1.f, or 0.f below the normals, in units of the last fraction bit.
    std::uint64_t significand = 0;
    // How far a subnormal's significand moves left to 1.f (its exponent down
    // as far): 0 for the others.
    int leadingzeros = 0;
    std::optional<ExactDecimal> value; // 真值, every digit: for a finite operand
    Text typed;                        // the text it was read from, blanks around it dropped

    bool isfinite() const { return kind != OperandKind::infinity && !isnan(); }
    bool isnan() const {
        return kind == OperandKind::quietnan || kind == OperandKind::signallingnan;
    }
    bool iszero() const { return kind == OperandKind::zero; }
    // 1.f × 2^e with the leading 1 in front, for a nonzero finite operand.
    int normalexponent() const { return exponent - leadingzeros; }
    std::uint64_t normalsignificand() const { return significand << leadingzeros; }
};

// The pattern taken apart.
Operand operandof(std::uint64_t bits, Precision precision);

// Why a typed operand was refused, shown as the window's other messages are.
inline constexpr Message msgOperandEmpty{
    u"请输入一个数：十进制数（如 0.1、-2.5e3、0x1.8p1），或带 H 的十六进制机器数（如 C1040000H）。",
    u"错误"};
inline constexpr Message msgOperandNotNumber{
    u"输入的不是一个数。请输入十进制数（如 0.1、-2.5e3、0x1.8p1），或带 H "
    u"的十六进制机器数（如 C1040000H）。",
    u"错误"};
inline constexpr Message msgMachineNumberSingle{
    u"单精度机器数是 8 位十六进制数字加 H（如 C1040000H），数字之间可以有空格。", u"错误"};
inline constexpr Message msgMachineNumberDouble{
    u"双精度机器数是 16 位十六进制数字加 H（如 C020800000000000H），数字之间可以有空格。", u"错误"};
inline constexpr Message msgOperandBeyondSingle{
    u"超出单精度浮点数的范围：绝对值最大约为 3.4028235 × 10^38。无穷大请输入机器数 "
    u"7F800000H 或 FF800000H。",
    u"错误"};
inline constexpr Message msgOperandBeyondDouble{
    u"超出双精度浮点数的范围：绝对值最大约为 1.7976931348623157 × 10^308。无穷大请输入机器数 "
    u"7FF0000000000000H 或 FFF0000000000000H。",
    u"错误"};

struct OperandReading {
    std::optional<Operand> operand;
    std::optional<Message> message; // instead of the operand: why the text was refused
};

// The whole text, blanks around it and invisible characters aside, as one
// operand of the precision:
//   "0.1"        single  ->  3DCCCCCD, rounded
//   "-8.25"      single  ->  C1040000
//   "C1040000H"  single  ->  C1040000 (full-width digits and blanks between them too)
//   "1e39"       single  ->  msgOperandBeyondSingle
//   "1.5x"               ->  msgOperandNotNumber
OperandReading readoperand(const Text& text, Precision precision);

} // namespace tessarin
