// The layout of IEEE 754 binary formats, spelled out once, with the limits
// the readers round against. A format is one set of traits; binary16,
// bfloat16 and binary64 are more of them, not copies of the code.
#pragma once

#include <cstdint>
#include <type_traits>

namespace tessarin {

template <int ExponentBits, int FractionBits> struct binaryformat {
    static constexpr int kExponentBits = ExponentBits;
    static constexpr int kFractionBits = FractionBits;
    static constexpr int kBits = 1 + kExponentBits + kFractionBits;
    static constexpr int kBytes = kBits / 8;
    static constexpr int kExponentBias = (1 << (kExponentBits - 1)) - 1;
    static constexpr int kExponentAllOnes = (1 << kExponentBits) - 1;
    // The power of two of a field-0 value's leading fraction position, and of
    // the smallest normal.
    static constexpr int kSubnormalExponent = 1 - kExponentBias;
    static constexpr int kLargestExponent = kExponentAllOnes - 1 - kExponentBias;
    // The power of two of the smallest subnormal.
    static constexpr int kSmallestExponent = kSubnormalExponent - kFractionBits;

    // The unsigned integer that holds a pattern.
    using Bits = std::conditional_t<(kBits > 32), std::uint64_t, std::uint32_t>;

    static constexpr Bits kSignMask = Bits(1) << (kBits - 1);
    static constexpr Bits kExponentMask = Bits(kExponentAllOnes) << kFractionBits;
    static constexpr Bits kFractionMask = (Bits(1) << kFractionBits) - 1;
    static constexpr Bits kHiddenBit = Bits(1) << kFractionBits;
    static constexpr Bits kQuietBit = Bits(1) << (kFractionBits - 1);
    static constexpr Bits kPositiveInfinity = kExponentMask;
    static constexpr Bits kLargestFinite = kExponentMask - 1;

    static constexpr bool isdenormalfield(int exponentfield) { return exponentfield == 0; }
    static constexpr bool isspecialfield(int exponentfield) {
        return exponentfield == kExponentAllOnes;
    }
    static constexpr int exponentfield(Bits pattern) {
        return static_cast<int>(pattern >> kFractionBits) & kExponentAllOnes;
    }
    static constexpr Bits fraction(Bits pattern) { return pattern & kFractionMask; }
    static constexpr bool isinfinite(Bits pattern) {
        return (pattern & ~kSignMask) == kExponentMask;
    }
    static constexpr bool isnan(Bits pattern) { return (pattern & ~kSignMask) > kExponentMask; }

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

    // The largest finite value, (2 - 2^-kFractionBits) × 2^kLargestExponent,
    // and the largest power of ten at or below it.
    static constexpr double largestfinite() { return timeslargest(2 - 1.0 / double(kHiddenBit)); }
    static constexpr int kLargestPowerOfTen = [] {
        int k = 0;
        for (double ten = 1; ten <= largestfinite() / 10; ten *= 10)
            ++k;
        return k;
    }();
    // Magnitudes from here up round to infinity: halfway past the largest
    // finite value, (2 - 2^-(kFractionBits + 1)) × 2^kLargestExponent. Only
    // for formats narrower than a double, which holds it exactly.
    static constexpr double overflowthreshold() {
        return timeslargest(2 - 0.5 / double(kHiddenBit));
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

static_assert(binary32::kExponentBias == 127 && binary32::kSubnormalExponent == -126);
static_assert(binary16::kExponentBias == 15 && binary16::kLargestExponent == 15);
static_assert(binary32::kExactDigits == 7 && binary32::kExactPowerOfTen == 10);
static_assert(binary64::kExactDigits == 15 && binary64::kExactPowerOfTen == 22);
static_assert(binary32::kLargestPowerOfTen == 38 && binary64::kLargestPowerOfTen == 308);
static_assert(binary64::kSmallestExponent == -1074);
static_assert(binary32::overflowthreshold() == 0x1.ffffffp127);

} // namespace tessarin
