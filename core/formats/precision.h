// The two precisions a working is done in, as values the writers can read
// without templates: the single and the double.
#pragma once

#include "formats/singleformat.h"

#include <cstdint>

namespace tessarin {

enum class Precision { single, double_ };

struct Shape {
    int bits, exponentbits, fractionbits, bias;
    int smallestnormal; // the exponent of the smallest normal: 1 - bias
    int largest;        // the exponent of the largest finite value
    int smallest;       // the exponent of the smallest subnormal
};

template <typename Format> constexpr Shape shapeof() {
    return {Format::kBits,
            Format::kExponentBits,
            Format::kFractionBits,
            Format::kExponentBias,
            Format::kSmallestNormalExponent,
            Format::kLargestExponent,
            Format::kSmallestExponent};
}
constexpr Shape shapeof(Precision precision) {
    return precision == Precision::single ? shapeof<binary32>() : shapeof<binary64>();
}

static_assert(shapeof(Precision::double_).bias == 1023 &&
              shapeof(Precision::single).smallest == -149);

} // namespace tessarin
