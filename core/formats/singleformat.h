// The layout of IEEE 754 binary formats, spelled out once, with the limits
// the readers round against. A format is one set of traits; binary16,
// bfloat16, binary64, TF32 and the two 8-bit floats are more of them, not
// copies of the code.
#pragma once

#include <cstdint>
#include <type_traits>

namespace tessarin {

// What the all-ones exponent field holds.
enum class Specials {
    ieee,    // infinities (fraction zero) and NaNs, as IEEE 754 has them
    nanonly, // finite values, but for the one NaN with every fraction bit
             // set; no infinities (the 8-bit E4M3 of machine-learning hardware)
};

// The classes of a value, in any of the formats.
enum class FloatKind { zero, subnormal, normal, infinity, nan };

template <int ExponentBits, int FractionBits, Specials kSpecials = Specials::ieee>
struct binaryformat {
    static constexpr bool kHasInfinity = kSpecials == Specials::ieee;
    static constexpr int kExponentBits = ExponentBits;
    static constexpr int kFractionBits = FractionBits;
    static constexpr int kBits = 1 + kExponentBits + kFractionBits;
    static constexpr int kBytes = kBits / 8;
    static constexpr int kExponentBias = (1 << (kExponentBits - 1)) - 1;
    static constexpr int kExponentAllOnes = (1 << kExponentBits) - 1;
    // The power of two of a field-0 value's leading fraction position, and of
    // the smallest normal.
    static constexpr int kSmallestNormalExponent = 1 - kExponentBias;
    static constexpr int kLargestExponent =
        kExponentAllOnes - (kHasInfinity ? 1 : 0) - kExponentBias;
    // The power of two of the smallest subnormal.
    static constexpr int kSmallestExponent = kSmallestNormalExponent - kFractionBits;

    // The unsigned integer that holds a pattern, in its low bits.
    using Bits = std::conditional_t<(kBits > 32), std::uint64_t, std::uint32_t>;

    // The word a pattern is written in, its bits at the top: a byte, 16, 32
    // or 64 bits (TF32's 19 in a 32-bit word, the low 13 zero).
    static constexpr int kWordBits = kBits <= 8 ? 8 : kBits <= 16 ? 16 : kBits <= 32 ? 32 : 64;
    static_assert(kWordBits <= 8 * int(sizeof(Bits)));

    static constexpr Bits kSignMask = Bits(1) << (kBits - 1);
    static constexpr Bits kExponentMask = Bits(kExponentAllOnes) << kFractionBits;
    static constexpr Bits kFractionMask = (Bits(1) << kFractionBits) - 1;
    static constexpr Bits kHiddenBit = Bits(1) << kFractionBits;
    static constexpr Bits kQuietBit = Bits(1) << (kFractionBits - 1);
    // Only in a format with infinities.
    static constexpr Bits kPositiveInfinity = kExponentMask;
    // The positive quiet NaN: the quiet bit alone, or the one NaN.
    static constexpr Bits kNaN =
        kHasInfinity ? kExponentMask | kQuietBit : kExponentMask | kFractionMask;
    static constexpr Bits kLargestFinite = kHasInfinity ? kExponentMask - 1 : kNaN - 1;

    static constexpr bool isdenormalfield(int exponentfield) { return exponentfield == 0; }
    // Whether the field holds only infinities and NaNs (never in E4M3).
    static constexpr bool isspecialfield(int exponentfield) {
        return kHasInfinity && exponentfield == kExponentAllOnes;
    }
    static constexpr int exponentfield(Bits pattern) {
        return static_cast<int>(pattern >> kFractionBits) & kExponentAllOnes;
    }
    static constexpr Bits fraction(Bits pattern) { return pattern & kFractionMask; }
    static constexpr Bits inword(Bits pattern) { return Bits(pattern << (kWordBits - kBits)); }
    static constexpr bool isinfinite(Bits pattern) {
        return kHasInfinity && (pattern & ~kSignMask) == kExponentMask;
    }
    static constexpr bool isnan(Bits pattern) {
        return (pattern & ~kSignMask) > (kHasInfinity ? kExponentMask : kLargestFinite);
    }
    static constexpr bool isfinite(Bits pattern) {
        return (pattern & ~kSignMask) <= kLargestFinite;
    }
    static constexpr FloatKind kind(Bits pattern) {
        if (isnan(pattern))
            return FloatKind::nan;
        if (isinfinite(pattern))
            return FloatKind::infinity;
        if (isdenormalfield(exponentfield(pattern)))
            return fraction(pattern) == 0 ? FloatKind::zero : FloatKind::subnormal;
        return FloatKind::normal;
    }

    // Whole numbers of up to kExactDigits decimal digits and the powers of ten
    // up to 10^kExactPowerOfTen are exact in the format, so one product or
    // quotient of them is correctly rounded (Clinger's fast path).
    static constexpr int kExactDigits = [] {
        int n = 0;
        for (std::uint64_t ten = 10; ten <= kHiddenBit << 1; ten *= 10)
            ++n;
        return n;
    }();
    static constexpr int kExactPowerOfTen = [] {
        int k = 0;
        for (std::uint64_t five = 5; five <= kHiddenBit << 1; five *= 5)
            ++k;
        return k;
    }();

    // The largest finite value, (2 - 2^-kFractionBits) × 2^kLargestExponent
    // (in E4M3 one step less, the all-ones fraction being its NaN), and the
    // largest power of ten at or below it.
    static constexpr double largestfinite() {
        return timeslargest(2 - (kHasInfinity ? 1.0 : 2.0) / double(kHiddenBit));
    }
    static constexpr int kLargestPowerOfTen = [] {
        int k = 0;
        for (double ten = 1; ten <= largestfinite() / 10; ten *= 10)
            ++k;
        return k;
    }();
    // Halfway past the largest finite value: with infinities, magnitudes from
    // here up round to them, (2 - 2^-(kFractionBits + 1)) × 2^kLargestExponent.
    // Only for formats narrower than a double, which holds it exactly.
    static constexpr double overflowthreshold() {
        return timeslargest(2 - (kHasInfinity ? 0.5 : 1.5) / double(kHiddenBit));
    }

private:
    static constexpr double timeslargest(double significand) {
        for (int i = 0; i < kLargestExponent; ++i)
            significand *= 2;
        return significand;
    }
};

using binary32 = binaryformat<8, 23>;  // single precision
using binary16 = binaryformat<5, 10>;  // half precision
using bfloat16 = binaryformat<8, 7>;   // the upper half of a single
using binary64 = binaryformat<11, 52>; // double precision
// TensorFloat-32 (TF32): a single's range with half precision's fraction,
// 19 bits, written as the upper 19 of a 32-bit word.
using tf32 = binaryformat<8, 10>;
// The two 8-bit floats of machine-learning hardware: E5M2 as IEEE 754 would
// have it, E4M3 with no infinities and one NaN per sign, S.1111.111.
using e5m2 = binaryformat<5, 2>;
using e4m3 = binaryformat<4, 3, Specials::nanonly>;

static_assert(binary32::kExponentBias == 127 && binary32::kSmallestNormalExponent == -126);
static_assert(binary16::kExponentBias == 15 && binary16::kLargestExponent == 15);
static_assert(binary32::kExactDigits == 7 && binary32::kExactPowerOfTen == 10);
static_assert(binary64::kExactDigits == 15 && binary64::kExactPowerOfTen == 22);
static_assert(binary32::kLargestPowerOfTen == 38 && binary64::kLargestPowerOfTen == 308);
static_assert(binary64::kSmallestExponent == -1074);
static_assert(binary32::overflowthreshold() == 0x1.ffffffp127);
static_assert(e5m2::largestfinite() == 57344 && e5m2::overflowthreshold() == 61440);
static_assert(e5m2::kSmallestExponent == -16 && e4m3::kSmallestExponent == -9);
static_assert(e4m3::largestfinite() == 448 && e4m3::overflowthreshold() == 464);
static_assert(e4m3::kLargestFinite == 0x7E && e4m3::kNaN == 0x7F && e4m3::isfinite(0xFE));
static_assert(tf32::largestfinite() == 0x1.ffcp127);
static_assert(binary64::kind(0x0000000000000001) == FloatKind::subnormal);
static_assert(binary64::kind(0xFFF0000000000000) == FloatKind::infinity);
static_assert(e4m3::kind(0x7E) == FloatKind::normal && e4m3::kind(0xFF) == FloatKind::nan);

} // namespace tessarin
