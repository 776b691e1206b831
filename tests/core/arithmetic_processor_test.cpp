// The arithmetic against the processor's own: every operation, both
// precisions, every IEEE direction set with fesetround, on random pairs drawn
// where arithmetic goes wrong (subnormals, infinities, NaN, cancellation,
// exponents 24 to 26 apart, 53 to 55 in the double, ties, the edges of
// overflow and underflow), results and exceptions alike. The books' unit
// must reach the same kept bits and decision on the way.
//   TESSARIN_ARITHMETIC_PAIRS  pairs per precision (default 30000)
// Built with -frounding-math, the operands volatile: nothing is worked out
// at compile time, in the default direction.
#include "arithmetic/arithmetic.h"

#include <array>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <string>

using namespace tessarin;

namespace {

int fenvof(Direction direction) {
    switch (direction) {
    case Direction::towardzero:
        return FE_TOWARDZERO;
    case Direction::up:
        return FE_UPWARD;
    case Direction::down:
        return FE_DOWNWARD;
    default:
        return FE_TONEAREST;
    }
}

constexpr std::array<Operation, 4> kOperations{Operation::add, Operation::subtract,
                                               Operation::multiply, Operation::divide};
constexpr const char* kSymbols[] = {"+", "-", "*", "/"};

template <typename T> struct Machine;
template <> struct Machine<float> {
    using Format = binary32;
    using Bits = std::uint32_t;
    static constexpr Precision kPrecision = Precision::single;
};
template <> struct Machine<double> {
    using Format = binary64;
    using Bits = std::uint64_t;
    static constexpr Precision kPrecision = Precision::double_;
};

struct Computed {
    std::uint64_t bits = 0;
    bool nan = false;
    Exceptions raised;
};

// The processor's x op y in the direction, and the flags it raised.
template <typename T> Computed processor(Operation operation, T a, T b, Direction direction) {
    const int saved = std::fegetround();
    std::fesetround(fenvof(direction));
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile T x = a, y = b;
    volatile T r = 0;
    switch (operation) {
    case Operation::add:
        r = x + y;
        break;
    case Operation::subtract:
        r = x - y;
        break;
    case Operation::multiply:
        r = x * y;
        break;
    case Operation::divide:
        r = x / y;
        break;
    }
    Computed out;
    out.raised.inexact = std::fetestexcept(FE_INEXACT) != 0;
    out.raised.underflow = std::fetestexcept(FE_UNDERFLOW) != 0;
    out.raised.overflow = std::fetestexcept(FE_OVERFLOW) != 0;
    out.raised.invalid = std::fetestexcept(FE_INVALID) != 0;
    out.raised.divisionbyzero = std::fetestexcept(FE_DIVBYZERO) != 0;
    std::fesetround(saved);
    T value = r;
    out.nan = std::isnan(value);
    out.bits = std::bit_cast<typename Machine<T>::Bits>(value);
    return out;
}

// Where the books' unit and the one rounding part, if they do: the kept
// bits and the guard bit always agree, and the round and sticky bits
// together; each of those alone too, but after a sum's left shift (its
// sticky bit then moves into the round place, as a shifter does).
std::string disagreement(const ArithmeticWorking& w) {
    if (w.special != Special::none || w.exactzero)
        return w.rounding ? "a rounding step without a rounding" : "";
    if (!w.normalization || !w.rounding || !w.range)
        return "steps missing";
    const NormalizationStep& n = *w.normalization;
    std::uint64_t kept = w.subnormal ? w.subnormal->kept : n.kept;
    bool guard = w.subnormal ? w.subnormal->guard : n.guard;
    bool round = w.subnormal ? w.subnormal->round : n.round;
    bool sticky = w.subnormal ? w.subnormal->sticky : n.sticky;
    const RoundingStep& r = *w.rounding;
    if (kept != r.kept)
        return "kept bits";
    if (guard != r.guard || (round || sticky) != (r.round || r.sticky))
        return "guard, round or sticky";
    bool shiftedleft = w.significands && n.shift == Shift::left;
    if (!shiftedleft && (round != r.round || sticky != r.sticky))
        return "round or sticky";
    if (w.negative != w.result.negative)
        return "sign";
    if (w.range->overflow != w.raised.overflow || w.range->underflow != w.raised.underflow)
        return "range";
    return "";
}

// Operands where arithmetic goes wrong, as patterns.
template <typename T> class Pairs {
    using M = Machine<T>;
    using Format = typename M::Format;
    using Bits = typename M::Bits;
    static constexpr int kPrecision = Format::kFractionBits + 1;

public:
    explicit Pairs(std::uint64_t seed) : random(seed) {}

    std::pair<Bits, Bits> next() {
        Bits x = any();
        switch (pick(8)) {
        case 0: // both anywhere
            return {x, any()};
        case 1: // a special value against anything
            return pick(2) ? std::pair{special(), any()} : std::pair{x, special()};
        case 2: // subnormals, and normals at the bottom
            return {tiny(), pick(2) ? tiny() : any()};
        case 3: { // exponents about a significand's width apart, and all nearby
            int apart = pick(4) ? kPrecision - 1 + pick(4) : pick(2 * kPrecision + 8);
            return {x, withexponent(exponent(x) - apart)};
        }
        case 4: // cancellation: a few units apart, either sign
            return {x, signed_(static_cast<Bits>(x + pick(5) - 2))};
        case 5: // ties: short significands whose sum, product or quotient lies halfway
            return tie();
        case 6: // products and quotients at the edges of overflow and underflow
            return edges();
        default: // exact quotients and products of small whole numbers
            return small();
        }
    }

private:
    std::mt19937_64 random;

    int pick(int n) { return static_cast<int>(random() % static_cast<std::uint64_t>(n)); }
    Bits any() { return static_cast<Bits>(random()); }
    Bits signed_(Bits magnitude) {
        return static_cast<Bits>((magnitude & ~Format::kSignMask) |
                                 (pick(2) ? Format::kSignMask : Bits(0)));
    }
    static int exponent(Bits x) { return Format::exponentfield(x); }
    Bits withexponent(int field) {
        field = std::clamp(field, 0, Format::kExponentAllOnes - 1);
        return signed_(static_cast<Bits>(Bits(field) << Format::kFractionBits |
                                         (any() & Format::kFractionMask)));
    }
    Bits special() {
        const Bits specials[] = {
            0,
            1,
            Format::kFractionMask,
            Format::kHiddenBit,
            Format::kLargestFinite,
            Format::kPositiveInfinity,
            Format::kNaN,
            Format::kPositiveInfinity | 1, // signalling
            Format::kNaN | 5,
            static_cast<Bits>(Bits(Format::kExponentBias) << Format::kFractionBits),
            static_cast<Bits>(Bits(Format::kExponentBias + 1) << Format::kFractionBits)};
        return signed_(specials[pick(std::size(specials))]);
    }
    Bits tiny() { return withexponent(pick(3)) & (pick(2) ? ~Bits(0) : ~Format::kHiddenBit); }
    // A significand of `bits` bits, the rest zero, with an exponent field.
    Bits shortsignificand(int bits, int field) {
        Bits fraction = any() & Format::kFractionMask;
        fraction &= ~((Bits(1) << (Format::kFractionBits - bits + 1)) - 1);
        return signed_(static_cast<Bits>(Bits(field) << Format::kFractionBits | fraction |
                                         (Bits(1) << (Format::kFractionBits - bits + 1))));
    }
    std::pair<Bits, Bits> tie() {
        int field = 1 + pick(Format::kExponentAllOnes - 1);
        if (pick(2)) { // x + y with y's only bit just past x's last: a tie, or next to one
            Bits x = any() & ~Format::kExponentMask;
            x |= static_cast<Bits>(Bits(std::min(field + kPrecision, Format::kExponentAllOnes - 1))
                                   << Format::kFractionBits);
            Bits y = static_cast<Bits>(Bits(field) << Format::kFractionBits) |
                     static_cast<Bits>(pick(3) == 0 ? any() & 3 : 0);
            return {x, signed_(y)};
        }
        // Significands of about half the precision multiply to about the
        // precision and one bit more.
        int half = kPrecision / 2 + 1;
        int middle = Format::kExponentBias;
        return {shortsignificand(half + pick(2), middle + pick(20) - 10),
                shortsignificand(half + pick(2) - 1, middle + pick(20) - 10)};
    }
    std::pair<Bits, Bits> edges() {
        int bias = Format::kExponentBias;
        if (pick(2)) { // the product's or quotient's exponent near the largest
            int sum = Format::kExponentAllOnes - 1 + pick(5) - 2; // fields adding to about emax
            int first = 1 + pick(Format::kExponentAllOnes - 2);
            int second = std::clamp(sum + bias - first, 1, Format::kExponentAllOnes - 1);
            return pick(2) ? std::pair{withexponent(first), withexponent(second)}
                           : std::pair{withexponent(first), withexponent(2 * bias - second)};
        }
        // near and below the smallest normal, to the smallest subnormal and past it
        int target = pick(kPrecision + 4) - kPrecision - 2; // the result's field, 1 and below
        int first = 1 + pick(Format::kExponentAllOnes - 2);
        int second = std::clamp(target + bias - first, 0, Format::kExponentAllOnes - 1);
        return pick(2) ? std::pair{withexponent(first), withexponent(second)}
                       : std::pair{withexponent(first), withexponent(2 * bias - second)};
    }
    std::pair<Bits, Bits> small() {
        auto whole = [&] { return static_cast<T>(1 + pick(1000)); };
        T y = whole() * std::ldexp(T(1), pick(40) - 20);
        T x = y * whole(); // exact: at most 10 + 10 bits
        return {signed_(std::bit_cast<Bits>(x)), signed_(std::bit_cast<Bits>(y))};
    }
};

std::uint64_t pairsfromenvironment() {
    const char* n = std::getenv("TESSARIN_ARITHMETIC_PAIRS");
    return n ? std::strtoull(n, nullptr, 10) : 30000;
}

template <typename T> void againsttheprocessor(std::uint64_t seed) {
    using M = Machine<T>;
    using Bits = typename M::Bits;
    const std::uint64_t count = pairsfromenvironment();
    Pairs<T> pairs(seed);
    int failures = 0;
    std::uint64_t checked = 0, nans = 0, inexact = 0, underflows = 0, overflows = 0, ties = 0;
    for (std::uint64_t i = 0; i < count && failures < 20; ++i) {
        auto [a, b] = pairs.next();
        Operand x = operandof(a, M::kPrecision), y = operandof(b, M::kPrecision);
        for (std::size_t k = 0; k < kOperations.size(); ++k)
            for (Direction direction : alldirections) {
                if (!isieeedirection(direction))
                    continue;
                Computed want = processor<T>(kOperations[k], std::bit_cast<T>(a),
                                             std::bit_cast<T>(b), direction);
                ArithmeticWorking w = arithmeticworking(x, kOperations[k], y, direction);
                ++checked;
                std::string why;
                if (want.nan ? !w.result.isnan() : w.result.bits != want.bits)
                    why = "result";
                else if (w.raised != want.raised)
                    why = "exceptions";
                else
                    why = disagreement(w);
                if (!why.empty()) {
                    ++failures;
                    char where[160];
                    std::snprintf(where, sizeof where, "%0*llX %s %0*llX, direction %d: got %0*llX",
                                  int(2 * sizeof(Bits)), (unsigned long long)a, kSymbols[k],
                                  int(2 * sizeof(Bits)), (unsigned long long)b,
                                  static_cast<int>(direction), int(2 * sizeof(Bits)),
                                  (unsigned long long)w.result.bits);
                    ADD_FAILURE() << where << ", the processor " << std::hex << want.bits << ": "
                                  << why;
                }
                nans += want.nan;
                inexact += want.raised.inexact;
                underflows += want.raised.underflow;
                overflows += want.raised.overflow;
                ties +=
                    w.rounding && w.rounding->guard && !w.rounding->round && !w.rounding->sticky;
            }
    }
    std::printf("%s: %llu pairs, %llu operations checked (4 operations x 4 directions): "
                "%llu NaN, %llu inexact, %llu underflow, %llu overflow, %llu ties\n",
                sizeof(T) == 4 ? "single" : "double", (unsigned long long)count,
                (unsigned long long)checked, (unsigned long long)nans, (unsigned long long)inexact,
                (unsigned long long)underflows, (unsigned long long)overflows,
                (unsigned long long)ties);
}

} // namespace

TEST(ArithmeticAgainstTheProcessor, Single) {
    againsttheprocessor<float>(20270433);
}

TEST(ArithmeticAgainstTheProcessor, Double) {
    againsttheprocessor<double>(20270434);
}
