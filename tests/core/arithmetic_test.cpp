// The arithmetic's steps on pairs worked by hand, the operands as typed,
// the special operands, and the books' two directions that no processor
// has (0舍1入 and 恒置1), as tables.
#include "arithmetic/arithmetic.h"
#include "texts.h"

#include <gtest/gtest.h>
#include <string>

using namespace tessarin;
using tessarin::testing::u16;
using tessarin::testing::utf8;

namespace {

Operand single(std::uint32_t bits) {
    return operandof(bits, Precision::single);
}
Operand twice(std::uint64_t bits) {
    return operandof(bits, Precision::double_);
}

ArithmeticWorking work(std::uint32_t x, Operation operation, std::uint32_t y,
                       Direction direction = Direction::nearesteven) {
    return arithmeticworking(single(x), operation, single(y), direction);
}

} // namespace

TEST(ArithmeticOperands, AsTyped) {
    struct Case {
        const char16_t* text;
        Precision precision;
        std::uint64_t bits;
        bool rounded, machinenumber;
    } cases[] = {
        {u"0.1", Precision::single, 0x3DCCCCCD, true, false},
        {u"-8.25", Precision::single, 0xC1040000, false, false},
        {u"  2.5e-1 ", Precision::single, 0x3E800000, false, false},
        {u"0x1.8p1", Precision::single, 0x40400000, false, false},
        {u"１．５", Precision::single, 0x3FC00000, false, false}, // full-width
        {u"\u2212"
         u"2",
         Precision::single, 0xC0000000, false, false}, // U+2212 minus
        {u"-0", Precision::single, 0x80000000, false, false},
        {u"1e-50", Precision::single, 0, true, false}, // below half the smallest subnormal
        {u"1e-45", Precision::single, 1, true, false},
        {u"C1040000H", Precision::single, 0xC1040000, false, true},
        {u"c104 0000h", Precision::single, 0xC1040000, false, true},
        {u"７Ｆ８００００１Ｈ", Precision::single, 0x7F800001, false, true}, // a signalling NaN
        {u"0.1", Precision::double_, 0x3FB999999999999A, true, false},
        {u"3FB999999999999AH", Precision::double_, 0x3FB999999999999A, false, true},
        {u"1e39", Precision::double_, 0x48078287F49C4A1D, true, false},
    };
    for (const Case& c : cases) {
        OperandReading r = readoperand(c.text, c.precision);
        ASSERT_TRUE(r.operand) << utf8(c.text);
        EXPECT_FALSE(r.message);
        EXPECT_EQ(r.operand->bits, c.bits) << utf8(c.text);
        EXPECT_EQ(r.operand->rounded, c.rounded) << utf8(c.text);
        EXPECT_EQ(r.operand->machinenumber, c.machinenumber) << utf8(c.text);
    }
}

TEST(ArithmeticOperands, RefusedWithAMessage) {
    struct Case {
        const char16_t* text;
        Precision precision;
        Message message;
    } cases[] = {
        {u"", Precision::single, msgOperandEmpty},
        {u"   ", Precision::single, msgOperandEmpty},
        {u"abc", Precision::single, msgOperandNotNumber},
        {u"1.5x", Precision::single, msgOperandNotNumber},
        {u"1e", Precision::single, msgOperandNotNumber},
        {u"0x", Precision::single, msgOperandNotNumber},
        {u"+", Precision::single, msgOperandNotNumber},
        {u"1 2", Precision::single, msgOperandNotNumber},
        {u"1e39", Precision::single, msgOperandBeyondSingle},
        {u"-3.5e38", Precision::single, msgOperandBeyondSingle},
        {u"1e309", Precision::double_, msgOperandBeyondDouble},
        {u"C104000H", Precision::single, msgMachineNumberSingle},   // 7 digits
        {u"C10400000H", Precision::single, msgMachineNumberSingle}, // 9
        {u"C104G000H", Precision::single, msgMachineNumberSingle},
        {u"H", Precision::single, msgMachineNumberSingle},
        {u"C1040000H", Precision::double_, msgMachineNumberDouble},
    };
    for (const Case& c : cases) {
        OperandReading r = readoperand(c.text, c.precision);
        EXPECT_FALSE(r.operand) << utf8(c.text);
        ASSERT_TRUE(r.message) << utf8(c.text);
        EXPECT_EQ(*r.message, c.message) << utf8(c.text);
    }
}

TEST(ArithmeticOperands, TakenApart) {
    Operand x = single(0xC1040000); // -8.25 = -1.00001 × 2^3
    EXPECT_TRUE(x.negative);
    EXPECT_EQ(x.kind, OperandKind::normal);
    EXPECT_EQ(x.exponentfield, 130);
    EXPECT_EQ(x.exponent, 3);
    EXPECT_EQ(x.significand, 0x840000u);
    Operand tiny = single(0x00000005); // 101 × 2^-149 = 1.01 × 2^-147
    EXPECT_EQ(tiny.kind, OperandKind::subnormal);
    EXPECT_EQ(tiny.exponent, -126);
    EXPECT_EQ(tiny.significand, 5u);
    EXPECT_EQ(tiny.leadingzeros, 21);
    EXPECT_EQ(tiny.normalexponent(), -147);
    EXPECT_EQ(tiny.normalsignificand(), 0xA00000u);
    EXPECT_EQ(single(0xFF800000).kind, OperandKind::infinity);
    EXPECT_EQ(single(0x7FC00000).kind, OperandKind::quietnan);
    EXPECT_EQ(single(0x7F800001).kind, OperandKind::signallingnan);
    EXPECT_EQ(twice(0x0000000000000001).normalexponent(), -1074);
}

// 0.1 + 0.2: 1.10011001100110011001101 × 2^-4 shifted one place to 2^-3, its
// last 1 the guard bit; the sum reaches 2 and moves right, the guard and round
// bits both 1: up, to 0.3000000119.
TEST(ArithmeticSteps, PointOnePlusPointTwo) {
    ArithmeticWorking w = work(0x3DCCCCCD, Operation::add, 0x3E4CCCCD);
    ASSERT_TRUE(w.alignment && w.significands && w.normalization && w.rounding && w.range);
    EXPECT_EQ(w.special, Special::none);
    EXPECT_TRUE(w.alignment->xshifted);
    EXPECT_EQ(w.alignment->larger, -3);
    EXPECT_EQ(w.alignment->smaller, -4);
    EXPECT_EQ(w.alignment->difference, 1);
    EXPECT_EQ(w.alignment->shifted, 0x666666u);
    EXPECT_TRUE(w.alignment->guard);
    EXPECT_FALSE(w.alignment->round || w.alignment->sticky);
    EXPECT_FALSE(w.significands->subtract);
    EXPECT_EQ(w.significands->value, (0x1333333ull << 3) | 4);
    EXPECT_EQ(w.normalization->shift, Shift::right);
    EXPECT_EQ(w.normalization->exponent, -2);
    EXPECT_EQ(w.normalization->kept, 0x999999u);
    EXPECT_TRUE(w.normalization->guard && w.normalization->round);
    EXPECT_FALSE(w.normalization->sticky);
    EXPECT_TRUE(w.rounding->roundup);
    EXPECT_EQ(w.rounding->rounded, 0x99999Au);
    EXPECT_EQ(w.result.bits, 0x3E99999Au);
    EXPECT_TRUE(w.raised.inexact);
    EXPECT_FALSE(w.raised.underflow || w.raised.overflow);
    ASSERT_TRUE(w.result.value);
    EXPECT_EQ(w.result.value->digits, "300000011920928955078125");
}

// 1 + 1e-8: 27 places apart, every bit of the smaller past the round bit.
TEST(ArithmeticSteps, AFarSmallerAddendLeavesOnlyTheStickyBit) {
    ArithmeticWorking w = work(0x3F800000, Operation::add, 0x322BCC77);
    ASSERT_TRUE(w.alignment && w.rounding);
    EXPECT_EQ(w.alignment->difference, 27);
    EXPECT_TRUE(w.alignment->onlysticky());
    EXPECT_EQ(w.normalization->shift, Shift::none);
    EXPECT_FALSE(w.rounding->roundup);
    EXPECT_EQ(w.result.bits, 0x3F800000u);
    EXPECT_TRUE(w.raised.inexact);
    EXPECT_EQ(work(0x3F800000, Operation::add, 0x322BCC77, Direction::up).result.bits, 0x3F800001u);
}

// 0.5 − 0.4375 = 0.0625: the difference 0.001 moves three places left.
TEST(ArithmeticSteps, CancellationShiftsLeftByTheLeadingZeros) {
    ArithmeticWorking w = work(0x3F000000, Operation::subtract, 0x3EE00000);
    ASSERT_TRUE(w.significands && w.normalization);
    EXPECT_TRUE(w.significands->subtract);
    EXPECT_FALSE(w.significands->reversed);
    EXPECT_EQ(w.normalization->shift, Shift::left);
    EXPECT_EQ(w.normalization->places, 3);
    EXPECT_EQ(w.normalization->exponent, -4);
    EXPECT_EQ(w.result.bits, 0x3D800000u);
    EXPECT_FALSE(w.raised.inexact);

    // 0.4375 − 0.5: the same magnitudes, the larger second, the sign its.
    ArithmeticWorking r = work(0x3EE00000, Operation::subtract, 0x3F000000);
    EXPECT_TRUE(r.alignment->xshifted);
    EXPECT_FALSE(r.significands->reversed);
    EXPECT_TRUE(r.significands->negative);
    EXPECT_EQ(r.result.bits, 0xBD800000u);

    // Equal exponents, the second larger: it becomes the minuend.
    ArithmeticWorking e = work(0x3FC00000, Operation::subtract, 0x3FE00000); // 1.5 − 1.75
    EXPECT_TRUE(e.significands->reversed);
    EXPECT_EQ(e.result.bits, 0xBE800000u);
}

// Two subnormals: left shifts stop at e = −126, the sum stays subnormal.
TEST(ArithmeticSteps, SubnormalSumsAreExact) {
    ArithmeticWorking w = work(0x00000001, Operation::add, 0x00000001);
    ASSERT_TRUE(w.normalization && w.range);
    EXPECT_TRUE(w.normalization->stopped);
    EXPECT_EQ(w.normalization->exponent, -126);
    EXPECT_TRUE(w.range->subnormal);
    EXPECT_EQ(w.result.bits, 2u);
    EXPECT_FALSE(w.raised.underflow); // tiny but exact

    // The largest subnormal and the smallest: the smallest normal, no 下溢.
    ArithmeticWorking n = work(0x007FFFFF, Operation::add, 0x00000001);
    EXPECT_FALSE(n.range->subnormal);
    EXPECT_EQ(n.result.bits, 0x00800000u);
}

// x − x is +0 in every direction but toward −∞, where it is −0.
TEST(ArithmeticSteps, AnExactZeroTakesItsSignFromTheDirection) {
    for (Direction direction : alldirections) {
        ArithmeticWorking w = work(0x40490FDB, Operation::subtract, 0x40490FDB, direction);
        EXPECT_TRUE(w.exactzero);
        EXPECT_FALSE(w.normalization);
        EXPECT_EQ(w.result.bits, direction == Direction::down ? 0x80000000u : 0u);
        EXPECT_FALSE(w.raised.inexact);
    }
}

// 1.5 × 2.5 = 3.75: E = 127 + 128 − 127, the product 1.111 needs no shift.
TEST(ArithmeticSteps, ProductOfOneAndAHalfAndTwoAndAHalf) {
    ArithmeticWorking w = work(0x3FC00000, Operation::multiply, 0x40200000);
    ASSERT_TRUE(w.exponents && w.product && w.normalization);
    EXPECT_EQ(w.exponents->xfield, 127);
    EXPECT_EQ(w.exponents->yfield, 128);
    EXPECT_EQ(w.exponents->field, 128);
    EXPECT_EQ(w.product->fractionbits, 46);
    EXPECT_TRUE(w.product->value == Wide(0xC00000) * 0xA00000);
    EXPECT_EQ(w.normalization->shift, Shift::none);
    EXPECT_EQ(w.normalization->exponent, 1);
    EXPECT_EQ(w.result.bits, 0x40700000u);
    EXPECT_FALSE(w.raised.inexact);

    // 1.5 × 1.5 = 2.25 reaches 2: 右规.
    ArithmeticWorking r = work(0x3FC00000, Operation::multiply, 0x3FC00000);
    EXPECT_EQ(r.normalization->shift, Shift::right);
    EXPECT_EQ(r.result.bits, 0x40100000u);
}

// The full 106-bit product of two doubles.
TEST(ArithmeticSteps, DoubleProductKeepsEveryBit) {
    Operand third = twice(0x3FD5555555555555); // 0.333…
    ArithmeticWorking w = arithmeticworking(third, Operation::multiply, third);
    ASSERT_TRUE(w.product);
    EXPECT_EQ(w.product->fractionbits, 104);
    EXPECT_EQ(bitwidth(w.product->value), 105);
    EXPECT_TRUE(w.product->value == Wide(0x15555555555555) * 0x15555555555555);
    EXPECT_EQ(w.result.bits, 0x3FBC71C71C71C71Cu);
}

// 1 / 3: E = 127 − 128 + 127; the quotient 0.1010… moves one place left; a
// remainder stays: the sticky bit.
TEST(ArithmeticSteps, OneThird) {
    ArithmeticWorking w = work(0x3F800000, Operation::divide, 0x40400000);
    ASSERT_TRUE(w.exponents && w.product && w.normalization && w.rounding);
    EXPECT_EQ(w.exponents->field, 126);
    EXPECT_TRUE(w.product->remainder);
    EXPECT_EQ(w.normalization->shift, Shift::left);
    EXPECT_EQ(w.normalization->exponent, -2);
    EXPECT_EQ(w.normalization->kept, 0xAAAAAAu);
    EXPECT_TRUE(w.rounding->guard && !w.rounding->round && w.rounding->sticky);
    EXPECT_EQ(w.result.bits, 0x3EAAAAABu);
    EXPECT_EQ(work(0x3F800000, Operation::divide, 0x40400000, Direction::towardzero).result.bits,
              0x3EAAAAAAu);
}

// 3.4e38 + 3.4e38 = 6.8e38: 右规 takes e to 128, past 127: 上溢.
TEST(ArithmeticSteps, OverflowPastTheLargestExponent) {
    ArithmeticWorking w = work(0x7F7FC99E, Operation::add, 0x7F7FC99E);
    ASSERT_TRUE(w.normalization && w.range);
    EXPECT_EQ(w.normalization->shift, Shift::right);
    EXPECT_EQ(w.range->exponent, 128);
    EXPECT_TRUE(w.range->overflow);
    EXPECT_EQ(w.result.bits, 0x7F800000u);
    EXPECT_TRUE(w.raised.overflow && w.raised.inexact);
    EXPECT_EQ(work(0x7F7FC99E, Operation::add, 0x7F7FC99E, Direction::towardzero).result.bits,
              0x7F7FFFFFu);

    // Rounding up carries the largest finite value's neighbourhood into 2^128.
    ArithmeticWorking c = work(0x7F7FFFFF, Operation::add, 0x73000000); // + 2^103, half a unit
    ASSERT_TRUE(c.rounding);
    EXPECT_TRUE(c.rounding->carry);
    EXPECT_EQ(c.rounding->exponent, 128);
    EXPECT_TRUE(c.range->overflow);
}

// A product below the smallest normal is shifted right to e = −126, then rounded.
TEST(ArithmeticSteps, UnderflowToASubnormal) {
    // 2^-75 × 1.5·2^-52 = 0.11 × 2^-126: one place, exact.
    ArithmeticWorking w = work(0x1A000000, Operation::multiply, 0x25C00000);
    ASSERT_TRUE(w.subnormal && w.range);
    EXPECT_EQ(w.normalization->exponent, -127);
    EXPECT_EQ(w.subnormal->places, 1);
    EXPECT_EQ(w.result.bits, 0x00600000u);
    EXPECT_FALSE(w.raised.underflow || w.raised.inexact);
    w = work(0x1A000000, Operation::multiply, 0x1A400000); // 2^-75 × 1.5·2^-75 = 1.5·2^-150
    ASSERT_TRUE(w.subnormal && w.range);
    EXPECT_EQ(w.normalization->exponent, -150);
    EXPECT_EQ(w.subnormal->places, 24);
    EXPECT_EQ(w.subnormal->kept, 0u);
    EXPECT_TRUE(w.subnormal->guard && w.subnormal->round);
    EXPECT_EQ(w.result.bits, 1u);
    EXPECT_TRUE(w.range->subnormal);
    EXPECT_TRUE(w.raised.underflow && w.raised.inexact);

    // (2 − 2^-23)·2^-126 / 2: a tie that rounds up into the smallest normal;
    // still tiny, since 24 bits hold it below 2^-126 with no bound on e.
    ArithmeticWorking n = work(0x00FFFFFF, Operation::divide, 0x40000000);
    ASSERT_TRUE(n.rounding);
    EXPECT_TRUE(n.rounding->tonormal);
    EXPECT_EQ(n.result.bits, 0x00800000u);
    EXPECT_TRUE(n.raised.underflow);
}

TEST(ArithmeticSteps, SpecialOperandsFirst) {
    constexpr std::uint32_t kInfinity = 0x7F800000, kNaN = 0x7FC00000, kOne = 0x3F800000;
    struct Case {
        std::uint32_t x;
        Operation operation;
        std::uint32_t y;
        Special special;
        std::uint32_t bits; // NaN: any NaN
        bool invalid, divisionbyzero;
    } cases[] = {
        {kInfinity, Operation::subtract, kInfinity, Special::invalid, kNaN, true, false},
        {kInfinity, Operation::add, kInfinity | 0x80000000, Special::invalid, kNaN, true, false},
        {kInfinity, Operation::add, kInfinity, Special::infinity, kInfinity, false, false},
        {kOne, Operation::subtract, kInfinity, Special::infinity, 0xFF800000, false, false},
        {0, Operation::multiply, kInfinity, Special::invalid, kNaN, true, false},
        {0, Operation::divide, 0x80000000, Special::invalid, kNaN, true, false},
        {kInfinity, Operation::divide, kInfinity, Special::invalid, kNaN, true, false},
        {kOne, Operation::divide, 0x80000000, Special::divisionbyzero, 0xFF800000, false, true},
        {kInfinity, Operation::divide, 0, Special::infinity, kInfinity, false, false},
        {kOne, Operation::divide, kInfinity, Special::infinity, 0, false, false},
        {0x7F800001, Operation::add, kOne, Special::nanoperand, kNaN, true, false},
        {kOne, Operation::multiply, kNaN, Special::nanoperand, kNaN, false, false},
        {kOne, Operation::add, 0x80000000, Special::zerooperand, kOne, false, false},
        {0x80000000, Operation::subtract, kOne, Special::zerooperand, 0xBF800000, false, false},
        {0x80000000, Operation::add, 0x80000000, Special::zerooperand, 0x80000000, false, false},
        {0x80000000, Operation::add, 0, Special::zerooperand, 0, false, false},
        {0x80000000, Operation::multiply, kOne, Special::zerooperand, 0x80000000, false, false},
        {0, Operation::divide, 0xBF800000, Special::zerooperand, 0x80000000, false, false},
    };
    for (const Case& c : cases) {
        ArithmeticWorking w = work(c.x, c.operation, c.y);
        std::string where = std::to_string(c.x) + " op" +
                            std::to_string(static_cast<int>(c.operation)) + " " +
                            std::to_string(c.y);
        EXPECT_EQ(w.special, c.special) << where;
        EXPECT_FALSE(w.alignment || w.exponents || w.normalization || w.rounding) << where;
        if (c.bits == kNaN) {
            EXPECT_TRUE(w.result.isnan()) << where;
        } else {
            EXPECT_EQ(w.result.bits, c.bits) << where;
        }
        EXPECT_EQ(w.raised.invalid, c.invalid) << where;
        EXPECT_EQ(w.raised.divisionbyzero, c.divisionbyzero) << where;
        EXPECT_FALSE(w.raised.inexact) << where;
    }
    // 0 + −0 toward −∞ is −0.
    EXPECT_EQ(work(0, Operation::add, 0x80000000, Direction::down).result.bits, 0x80000000u);
}

// Ties away from zero and 恒置1 have no processor mode: tables, both signs.
TEST(ArithmeticSteps, TheBooksDirections) {
    struct Case {
        std::uint32_t x;
        Operation operation;
        std::uint32_t y;
        std::uint32_t away, jam, even; // magnitudes; even from the processor's default, as a check
    } cases[] = {
        // 1 + 2^-24: a tie on an even last bit
        {0x3F800000, Operation::add, 0x33800000, 0x3F800001, 0x3F800001, 0x3F800000},
        // (1 + 2^-23) + 2^-24: a tie on an odd last bit; 恒置1 finds it set
        {0x3F800001, Operation::add, 0x33800000, 0x3F800002, 0x3F800001, 0x3F800002},
        // 1 + 2^-25: below half a unit (G 0, R 1)
        {0x3F800000, Operation::add, 0x33000000, 0x3F800000, 0x3F800001, 0x3F800000},
        // 1 + 3·2^-25: above half (G 1, R 1)
        {0x3F800000, Operation::add, 0x33C00000, 0x3F800001, 0x3F800001, 0x3F800001},
        // 1 + 1: exact, nothing forced
        {0x3F800000, Operation::add, 0x3F800000, 0x40000000, 0x40000000, 0x40000000},
        // 3 × (1 + 2^-23) = 3 + 1.5 units: a tie on an odd last bit
        {0x40400000, Operation::multiply, 0x3F800001, 0x40400002, 0x40400001, 0x40400002},
        // 1 / 3: no tie; the kept 0xAAAAAA is even, so 恒置1 sets its last bit
        {0x3F800000, Operation::divide, 0x40400000, 0x3EAAAAAB, 0x3EAAAAAB, 0x3EAAAAAB},
        // 2 / 3: the kept 0xAAAAAA, G 1, R 0: away and even go up
        {0x40000000, Operation::divide, 0x40400000, 0x3F2AAAAB, 0x3F2AAAAB, 0x3F2AAAAB},
        // 2^-149 / 2 = 2^-150: a tie below the smallest subnormal
        {0x00000001, Operation::divide, 0x40000000, 0x00000001, 0x00000001, 0x00000000},
        // 2^-149 × 0.25: below half the smallest subnormal: away to 0, 恒置1 to it
        {0x00000001, Operation::multiply, 0x3E800000, 0x00000000, 0x00000001, 0x00000000},
        // the largest single doubled: both to infinity
        {0x7F7FFFFF, Operation::add, 0x7F7FFFFF, 0x7F800000, 0x7F800000, 0x7F800000},
        // x − x: +0
        {0x3F800001, Operation::subtract, 0x3F800001, 0, 0, 0},
    };
    for (const Case& c : cases)
        for (std::uint32_t sign : {0u, 0x80000000u}) {
            bool sum = c.operation == Operation::add || c.operation == Operation::subtract;
            std::uint32_t x = c.x | sign, y = c.y | (sum ? sign : 0);
            // The result's sign: a sum's the operands', a product's or quotient's the first's.
            std::uint32_t want = c.away == 0 && c.operation == Operation::subtract ? 0 : sign;
            std::string where = std::to_string(x) + " op" +
                                std::to_string(static_cast<int>(c.operation)) + " " +
                                std::to_string(y);
            ArithmeticWorking away = work(x, c.operation, y, Direction::nearestaway);
            ArithmeticWorking jam = work(x, c.operation, y, Direction::jam);
            ArithmeticWorking even = work(x, c.operation, y, Direction::nearesteven);
            EXPECT_EQ(away.result.bits, c.away | want) << where;
            EXPECT_EQ(jam.result.bits, c.jam | want) << where;
            EXPECT_EQ(even.result.bits, c.even | want) << where;
            if (jam.rounding) {
                EXPECT_EQ(jam.rounding->jammed, (c.jam & 1) && !(jam.rounding->kept & 1)) << where;
            }
        }
}
