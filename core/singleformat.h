// The layout of IEEE 754 binary formats, spelled out once. A format is one
// set of traits; binary16 and bfloat16 are two more, not copies of the code.
#pragma once

#include <cstdint>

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

    static constexpr std::uint32_t kSignMask = 1u << (kBits - 1);
    static constexpr std::uint32_t kExponentMask = std::uint32_t(kExponentAllOnes) << kFractionBits;
    static constexpr std::uint32_t kFractionMask = (1u << kFractionBits) - 1;
    static constexpr std::uint32_t kHiddenBit = 1u << kFractionBits;
    static constexpr std::uint32_t kQuietBit = 1u << (kFractionBits - 1);
    static constexpr std::uint32_t kPositiveInfinity = kExponentMask;
    static constexpr std::uint32_t kLargestFinite = kExponentMask - 1;

    static constexpr bool isdenormalfield(int exponentfield) { return exponentfield == 0; }
    static constexpr bool isspecialfield(int exponentfield) {
        return exponentfield == kExponentAllOnes;
    }
    static constexpr int exponentfield(std::uint32_t pattern) {
        return static_cast<int>(pattern >> kFractionBits) & kExponentAllOnes;
    }
    static constexpr std::uint32_t fraction(std::uint32_t pattern) {
        return pattern & kFractionMask;
    }
    static constexpr bool isinfinite(std::uint32_t pattern) {
        return (pattern & ~kSignMask) == kExponentMask;
    }
    static constexpr bool isnan(std::uint32_t pattern) {
        return (pattern & ~kSignMask) > kExponentMask;
    }
};

using binary32 = binaryformat<8, 23>; // single precision
using binary16 = binaryformat<5, 10>; // half precision
using bfloat16 = binaryformat<8, 7>;  // the upper half of a single

// The single's layout under its old name, for the code that says single::kBits.
using single = binary32;

static_assert(binary32::kExponentBias == 127 && binary32::kSubnormalExponent == -126);
static_assert(binary16::kExponentBias == 15 && binary16::kLargestExponent == 15);

} // namespace tessarin
