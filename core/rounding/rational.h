// Exact rational numbers, ±numerator / denominator: the typed value as the
// roundings to every binary format start from it.
#pragma once

#include "numbers/bignumber.h"
#include "reading/typednumber.h"

namespace tessarin {

struct Rational {
    bool negative = false;
    BigNumber numerator, denominator{1};
};

// The double exactly.
Rational fromdouble(double value);

// The typed value exactly: with a whole power of ten what was typed; with a
// fractional power the double the single is rounded from. Magnitudes beyond
// 10^400 or below 10^-400 become a stand-in on the same side, which every
// format up to binary64 rounds alike (to infinity, to zero).
Rational exactrational(const TypedNumber& typed);

} // namespace tessarin
