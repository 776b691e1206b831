// The layout of an IEEE 754 single, spelled out once.
#pragma once

namespace tessarin::single {

inline constexpr int kBits = 32;
inline constexpr int kExponentBits = 8;
inline constexpr int kFractionBits = 23;
inline constexpr int kExponentBias = 127;
inline constexpr int kSubnormalExponent = 1 - kExponentBias; // scale of a field-0 value
inline constexpr int kExponentAllOnes = (1 << kExponentBits) - 1;

inline constexpr bool isdenormalfield(double exponentfield) {
    return exponentfield == 0;
}
inline constexpr bool isspecialfield(double exponentfield) {
    return exponentfield == kExponentAllOnes;
}

} // namespace tessarin::single
