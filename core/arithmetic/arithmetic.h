// The four operations on two floating-point numbers, worked as the course
// books work them: the special operands first, then for a sum 对阶, 尾数加减,
// for a product or quotient 阶码相加 or 阶码相减 and 尾数相乘 or 尾数相除,
// then 规格化, 舍入 and 溢出判断. Every step is a record of numbers and bits;
// the writers turn them into prose.
//
// The result is the one rounding of the exact sum, product or quotient
// (roundexact): the steps the books' unit takes on the way, with its guard,
// round and sticky bits, arrive at the same kept bits and the same decision.
#pragma once

#include "arithmetic/operand.h"
#include "arithmetic/wide.h"
#include "formats/precision.h"
#include "numbers/exactdecimal.h"
#include "rounding/rounding.h"

#include <cstdint>
#include <optional>

namespace tessarin {

enum class Operation { add, subtract, multiply, divide };

// What is settled before any step, by NaN, the infinities and the zeros.
enum class Special {
    none,           // both finite and nonzero: the steps are worked
    nanoperand,     // a NaN operand gives NaN (无效 when it signals)
    invalid,        // ∞ − ∞, 0 × ∞, 0 / 0, ∞ / ∞: NaN, 无效
    infinity,       // an infinite operand: ∞ ± y, ∞ × y, ∞ / y are infinite, x / ∞ is 0
    divisionbyzero, // x / 0 for x finite, not 0: infinity, 除以零
    zerooperand,    // x ± 0 is x, 0 ± y is ±y, 0 × y and 0 / y are 0
};

// 对阶: the smaller exponent brought up to the larger (小阶向大阶看齐), its
// significand shifted right as many places.
struct AlignmentStep {
    bool xshifted = false;       // x holds the smaller exponent; else y (also when they are equal)
    int larger = 0, smaller = 0; // the two exponents e
    int difference = 0;          // ΔE = larger − smaller: the places shifted
    // The shifted significand, in units of the larger's last place, and what
    // left it: the first two bits, and whether any 1 lay further on.
    std::uint64_t shifted = 0;
    bool guard = false, round = false, sticky = false;
    // The difference moved every bit past the round bit: only the sticky bit is left.
    bool onlysticky() const { return shifted == 0 && !guard && !round && sticky; }
};

// 尾数加减 in sign and magnitude, the hidden bits written out. Both addends
// and the result have three more places past the last fraction bit, the
// guard, round and sticky bits: value × 2^-(fraction bits + 3), two integer bits.
struct SignificandStep {
    bool subtract = false; // the signs differ: the magnitudes are subtracted
    // The shifted operand's magnitude is the larger: it is the minuend (only
    // when the exponents are equal).
    bool reversed = false;
    std::uint64_t larger = 0;  // the significand of the operand with the larger exponent
    std::uint64_t shifted = 0; // the other, aligned, with its guard, round and sticky bits
    std::uint64_t value = 0;   // the sum, or the difference of the greater less the smaller
    bool negative = false;     // its sign
};

// 阶码相加 (E = Ex + Ey − bias) or 阶码相减 (E = Ex − Ey + bias) on the
// fields; a subnormal operand's is the field of its normalised form, 1 or less.
struct ExponentStep {
    int xfield = 0, yfield = 0;
    int field = 0; // E of the result before 规格化; e = E − bias
};

// 尾数相乘: the full product of the two normalised significands (48 or 106
// bits, two of them integer bits); 尾数相除: the quotient of the dividend's
// significand by the divisor's to the fraction bits + 3 places, and whether a
// remainder was left (it becomes the sticky bit).
struct SignificandProductStep {
    Wide value = 0;
    int fractionbits = 0; // the places after the binary point
    bool remainder = false;
};

// 规格化: the leading 1 brought before the binary point.
enum class Shift {
    none,
    right, // 右规: the sum or product reached 2, one place right, e + 1
    left,  // 左规: leading zeros moved out, e − 1 for each
};
struct NormalizationStep {
    Shift shift = Shift::none;
    int places = 0;
    // A sum's left shifts stopped where e reached the smallest normal's: its
    // result is subnormal, 0.f × 2^emin.
    bool stopped = false;
    int exponent = 0;       // e after the shift
    std::uint64_t kept = 0; // the significand, hidden bit included (fraction bits + 1)
    bool guard = false, round = false, sticky = false;
};

// A product or quotient with e below the smallest normal's: shifted right
// until e is that, the significand then 0.f, the rounding bits again.
struct SubnormalStep {
    int places = 0;
    std::uint64_t kept = 0;
    bool guard = false, round = false, sticky = false;
};

// 舍入: the one rounding of the exact result, as roundexact decided it.
struct RoundingStep {
    std::uint64_t kept = 0; // the significand before, in units of its last place
    bool guard = false, round = false, sticky = false;
    bool roundup = false; // 末位加 1
    bool jammed = false;  // 恒置1 set the last bit
    std::uint64_t rounded = 0;
    // The rounded significand reached 2: 右规 once more, e + 1 (a subnormal
    // that reached the smallest normal is tonormal instead).
    bool carry = false;
    bool tonormal = false;
    int exponent = 0; // e after rounding
    bool exact() const { return !guard && !round && !sticky; }
};

// 溢出判断 on e after rounding.
struct RangeStep {
    int exponent = 0;
    bool overflow = false;  // 上溢: e past the largest exponent
    bool subnormal = false; // a nonzero result below the smallest normal
    bool zero = false;      // rounded to 0
    bool underflow = false; // tiny and inexact: the 下溢 exception
};

struct ArithmeticWorking {
    Precision precision = Precision::single;
    Operation operation = Operation::add;
    Direction direction = Direction::nearesteven;
    Operand x, y;
    Special special = Special::none;
    // Sums: the signs differ once the subtraction's is turned (x − y as x + (−y)).
    bool negative = false;  // the result's sign as the steps decide it
    bool exactzero = false; // a sum exactly 0: +0, or −0 toward −∞
    std::optional<AlignmentStep> alignment;
    std::optional<SignificandStep> significands;
    std::optional<ExponentStep> exponents;
    std::optional<SignificandProductStep> product;
    std::optional<NormalizationStep> normalization;
    std::optional<SubnormalStep> subnormal;
    std::optional<RoundingStep> rounding;
    std::optional<RangeStep> range;
    // The result: its machine number taken apart, with its 真值, and the
    // exceptions raised.
    Operand result;
    Exceptions raised;
};

// x op y in x's precision (y must be of the same), rounded in `direction`.
//   3DCCCCCDH + 3E4CCCCDH (0.1 + 0.2), nearest  ->  对阶 x shifted 1, G 1;
//       右规 1, e = −2; 末位加 1: 3E99999AH, 不精确
ArithmeticWorking arithmeticworking(const Operand& x, Operation operation, const Operand& y,
                                    Direction direction = Direction::nearesteven);

} // namespace tessarin
