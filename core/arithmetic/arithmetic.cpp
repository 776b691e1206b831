#include "arithmetic/arithmetic.h"

#include "rounding/rational.h"

#include <algorithm>
#include <bit>
#include <type_traits>

namespace tessarin {
namespace {

// The guard, round and sticky places a sum carries past its last fraction bit.
constexpr int kExtra = 3;

// ±numerator / denominator × 2^power, exactly.
Rational exactly(bool negative, BigNumber numerator, BigNumber denominator, std::int64_t power) {
    Rational out;
    out.negative = negative;
    out.numerator = std::move(numerator);
    out.denominator = std::move(denominator);
    if (power >= 0)
        out.numerator.shiftleft(static_cast<std::size_t>(power));
    else
        out.denominator.shiftleft(static_cast<std::size_t>(-power));
    return out;
}

template <typename Format> struct Arithmetic {
    static constexpr int kPrecision = Format::kFractionBits + 1; // bits of 1.f
    static constexpr int kSmallest = Format::kSmallestNormalExponent;

    ArithmeticWorking& w;
    const Operand& x = w.x;
    const Operand& y = w.y;

    Operand operand(std::uint64_t bits) const { return operandof(bits, w.precision); }
    std::uint64_t signbit(bool negative) const { return negative ? Format::kSignMask : 0; }

    // The operand's sign in the sum: a subtraction adds −y.
    bool ynegative() const { return y.negative != (w.operation == Operation::subtract); }

    // NaN, infinities, zero divisors: the result set, no steps; true when so.
    bool settled() {
        if (x.isnan() || y.isnan()) {
            w.special = Special::nanoperand;
            w.raised.invalid =
                x.kind == OperandKind::signallingnan || y.kind == OperandKind::signallingnan;
            w.result = operand((x.isnan() ? x : y).bits | Format::kQuietBit); // quietened
            return true;
        }
        auto infinite = [&](bool negative) {
            w.special = Special::infinity;
            w.negative = negative;
            w.result = operand(signbit(negative) | Format::kPositiveInfinity);
            return true;
        };
        auto invalid = [&] {
            w.special = Special::invalid;
            w.raised.invalid = true;
            w.result = operand(Format::kNaN);
            return true;
        };
        bool xinfinite = x.kind == OperandKind::infinity,
             yinfinite = y.kind == OperandKind::infinity;
        bool productsign = x.negative != y.negative;
        switch (w.operation) {
        case Operation::add:
        case Operation::subtract:
            if (xinfinite && yinfinite && x.negative != ynegative())
                return invalid();
            if (xinfinite || yinfinite)
                return infinite(xinfinite ? x.negative : ynegative());
            break;
        case Operation::multiply:
            if ((xinfinite && y.iszero()) || (yinfinite && x.iszero()))
                return invalid();
            if (xinfinite || yinfinite)
                return infinite(productsign);
            break;
        case Operation::divide:
            if ((xinfinite && yinfinite) || (x.iszero() && y.iszero()))
                return invalid();
            if (xinfinite)
                return infinite(productsign);
            if (yinfinite) {
                w.special = Special::infinity;
                w.negative = productsign;
                w.result = operand(signbit(productsign));
                return true;
            }
            if (y.iszero()) {
                infinite(productsign);
                w.special = Special::divisionbyzero;
                w.raised.divisionbyzero = true;
                return true;
            }
            break;
        }
        if (x.iszero() || y.iszero())
            w.special = Special::zerooperand;
        return false;
    }

    // x ± y exactly, zeros included: an exact 0 is +0, or −0 when both
    // addends are −0 or toward −∞.
    Rational exactsum() const {
        bool xnegative = x.negative, yneg = ynegative();
        int low = std::min(x.exponent, y.exponent);
        BigNumber a(x.significand), b(y.significand);
        a.shiftleft(static_cast<std::size_t>(x.exponent - low));
        b.shiftleft(static_cast<std::size_t>(y.exponent - low));
        bool negative = compare(a, b) >= 0 ? xnegative : yneg;
        BigNumber whole = xnegative == yneg ? sum(a, b) : distance(a, b);
        if (whole.iszero())
            negative = xnegative == yneg ? xnegative : w.direction == Direction::down;
        return exactly(negative, whole, 1, low - Format::kFractionBits);
    }

    // 对阶, 尾数加减 and 规格化 of a sum of nonzero finite operands.
    void sumsteps() {
        bool xshifted = x.exponent < y.exponent;
        const Operand& large = xshifted ? y : x;
        const Operand& small = xshifted ? x : y;
        bool largenegative = xshifted ? ynegative() : x.negative;
        bool smallnegative = xshifted ? x.negative : ynegative();

        AlignmentStep& a = w.alignment.emplace();
        a.xshifted = xshifted;
        a.larger = large.exponent;
        a.smaller = small.exponent;
        a.difference = a.larger - a.smaller;
        Cut moved = cut(small.significand, a.difference);
        a.shifted = static_cast<std::uint64_t>(moved.kept);
        a.guard = moved.guard;
        a.round = moved.round;
        a.sticky = moved.sticky;

        SignificandStep& s = w.significands.emplace();
        s.subtract = largenegative != smallnegative;
        s.larger = large.significand << kExtra;
        s.shifted = a.shifted << kExtra | std::uint64_t(a.guard) << 2 |
                    std::uint64_t(a.round) << 1 | std::uint64_t(a.sticky);
        s.negative = largenegative;
        if (!s.subtract) {
            s.value = s.larger + s.shifted;
        } else if (s.larger >= s.shifted) {
            s.value = s.larger - s.shifted;
        } else {
            s.reversed = true;
            s.value = s.shifted - s.larger;
            s.negative = smallnegative;
        }
        w.negative = s.negative;
        if (s.value == 0) { // only equal magnitudes cancel: nothing was shifted out
            w.exactzero = true;
            w.negative = w.direction == Direction::down;
            return;
        }

        // The leading 1 of 1.f stands kPrecision − 1 + kExtra places up.
        NormalizationStep& n = w.normalization.emplace();
        constexpr int kLead = kPrecision - 1 + kExtra;
        int top = bitwidth(s.value) - 1;
        std::uint64_t v = s.value;
        n.exponent = large.exponent;
        if (top > kLead) {
            n.shift = Shift::right;
            n.places = 1;
            v = v >> 1 | (v & 1); // the bit shifted out stays in the sticky bit
            n.exponent += 1;
        } else if (top < kLead) {
            int wanted = kLead - top;
            n.places = std::min(wanted, n.exponent - kSmallest);
            n.stopped = n.places < wanted;
            n.shift = n.places > 0 ? Shift::left : Shift::none;
            v <<= n.places;
            n.exponent -= n.places;
        }
        n.kept = v >> kExtra;
        n.guard = (v >> 2 & 1) != 0;
        n.round = (v >> 1 & 1) != 0;
        n.sticky = (v & 1) != 0;
    }

    // 规格化 of a significand product or quotient `value` with `places`
    // bits after the point and e = exponent, the leading 1 at most one
    // place from 1.f; then, below the normals, the shift right to emin.
    void normalize(Wide value, int places, int exponent, bool remainder) {
        NormalizationStep& n = w.normalization.emplace();
        int top = bitwidth(value) - 1;
        n.shift = top > places ? Shift::right : top < places ? Shift::left : Shift::none;
        n.places = n.shift == Shift::none ? 0 : 1;
        n.exponent = exponent + (top - places);
        int dropped = top - (kPrecision - 1);
        Cut c = cut(value, dropped);
        n.kept = static_cast<std::uint64_t>(c.kept);
        n.guard = c.guard;
        n.round = c.round;
        n.sticky = c.sticky || remainder;
        if (n.exponent >= kSmallest)
            return;
        SubnormalStep& s = w.subnormal.emplace();
        s.places = kSmallest - n.exponent;
        Cut d = cut(value, dropped + s.places);
        s.kept = static_cast<std::uint64_t>(d.kept);
        s.guard = d.guard;
        s.round = d.round;
        s.sticky = d.sticky || remainder;
    }

    // 阶码相加, 尾数相乘 and 规格化 of nonzero finite operands; the exact product.
    Rational productsteps() {
        constexpr int kBias = Format::kExponentBias;
        w.negative = x.negative != y.negative;
        ExponentStep& e = w.exponents.emplace();
        e.xfield = x.normalexponent() + kBias;
        e.yfield = y.normalexponent() + kBias;
        e.field = e.xfield + e.yfield - kBias;
        SignificandProductStep& p = w.product.emplace();
        p.value = Wide(x.normalsignificand()) * y.normalsignificand();
        p.fractionbits = 2 * Format::kFractionBits;
        normalize(p.value, p.fractionbits, e.field - kBias, false);
        return exactly(w.negative, bignumber(p.value), 1, e.field - kBias - p.fractionbits);
    }

    // 阶码相减, 尾数相除 and 规格化; the exact quotient.
    Rational quotientsteps() {
        constexpr int kBias = Format::kExponentBias;
        w.negative = x.negative != y.negative;
        ExponentStep& e = w.exponents.emplace();
        e.xfield = x.normalexponent() + kBias;
        e.yfield = y.normalexponent() + kBias;
        e.field = e.xfield - e.yfield + kBias;
        SignificandProductStep& q = w.product.emplace();
        q.fractionbits = Format::kFractionBits + kExtra;
        Wide dividend = Wide(x.normalsignificand()) << q.fractionbits;
        q.value = dividend / y.normalsignificand();
        q.remainder = dividend % y.normalsignificand() != 0;
        normalize(q.value, q.fractionbits, e.field - kBias, q.remainder);
        return exactly(w.negative, x.normalsignificand(), y.normalsignificand(),
                       x.normalexponent() - y.normalexponent());
    }

    // 舍入 and 溢出判断 from the one rounding's decision.
    void roundingsteps(const RoundingDecision<Format>& d) {
        RoundingStep& r = w.rounding.emplace();
        r.kept = d.kept;
        r.guard = d.guard;
        r.round = d.round;
        r.sticky = d.sticky;
        r.roundup = d.roundup;
        r.jammed = d.jammed;
        r.rounded = d.jammed ? d.kept | 1 : d.kept + d.roundup;
        r.exponent = w.subnormal ? kSmallest : w.normalization->exponent;
        r.carry = r.rounded == Format::kHiddenBit << 1;
        r.tonormal = r.exponent == kSmallest && d.kept < Format::kHiddenBit &&
                     r.rounded == Format::kHiddenBit;
        r.exponent += r.carry;

        RangeStep& g = w.range.emplace();
        g.exponent = r.exponent;
        g.overflow = d.raised.overflow;
        g.zero = !g.overflow && r.rounded == 0;
        g.subnormal = !g.overflow && !g.zero && r.rounded < Format::kHiddenBit;
        g.underflow = d.raised.underflow;
    }

    void run() {
        if (settled())
            return;
        Rational exact;
        if (w.special == Special::zerooperand) {
            exact = w.operation == Operation::add || w.operation == Operation::subtract
                        ? exactsum()
                        : exactly(x.negative != y.negative, 0, 1, 0);
        } else if (w.operation == Operation::multiply) {
            exact = productsteps();
        } else if (w.operation == Operation::divide) {
            exact = quotientsteps();
        } else {
            sumsteps();
            exact = exactsum();
        }
        RoundingDecision<Format> decision = roundexact<Format>(exact, w.direction);
        if (w.normalization)
            roundingsteps(decision);
        if (w.special == Special::zerooperand)
            w.negative = decision.negative;
        w.result = operand(decision.bits);
        w.raised = decision.raised;
    }
};

} // namespace

ArithmeticWorking arithmeticworking(const Operand& x, Operation operation, const Operand& y,
                                    Direction direction) {
    ArithmeticWorking w;
    w.precision = x.precision;
    w.operation = operation;
    w.direction = direction;
    w.x = x;
    w.y = y;
    if (w.precision == Precision::single)
        Arithmetic<binary32>{w}.run();
    else
        Arithmetic<binary64>{w}.run();
    return w;
}

} // namespace tessarin
