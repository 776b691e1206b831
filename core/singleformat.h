// The layout of an IEEE 754 single, spelled out once.
#pragma once

#include <cstdint>

namespace tessarin::single {

inline constexpr int kBits = 32;
inline constexpr int kExponentBits = 8;
inline constexpr int kFractionBits = 23;
inline constexpr int kBytes = kBits / 8;
inline constexpr int kExponentBias = 127;
inline constexpr int kSubnormalExponent = 1 - kExponentBias; // scale of a field-0 value
inline constexpr int kExponentAllOnes = (1 << kExponentBits) - 1;

inline constexpr std::uint32_t kSignMask = 1u << (kBits - 1);
inline constexpr std::uint32_t kExponentMask = std::uint32_t(kExponentAllOnes) << kFractionBits;
inline constexpr std::uint32_t kFractionMask = (1u << kFractionBits) - 1;

inline constexpr bool isdenormalfield(int exponentfield) {
    return exponentfield == 0;
}
inline constexpr bool isspecialfield(int exponentfield) {
    return exponentfield == kExponentAllOnes;
}
// Whether a pattern is +Infinity or -Infinity.
inline constexpr bool isinfinite(std::uint32_t pattern) {
    return (pattern & ~kSignMask) == kExponentMask;
}

} // namespace tessarin::single
