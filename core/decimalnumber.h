// A decimal number as read from text, kept exactly enough to round it once
// to any binary format.
#pragma once

#include "primitives.h"

#include <cstdint>
#include <string>

namespace tessarin {

struct DecimalNumber {
    bool negative = false;
    std::string digits;        // significant digits without leading zeros; empty for zero
    std::int64_t exponent = 0; // value = digits × 10^exponent
};

// Reads the number at the start of the text the way numval does.
DecimalNumber scandecimal(const Text& text);

// Multiplies the number by 10^power for a whole power, exactly.
void scaleexponent(DecimalNumber& number, double power);

// Correctly rounded to nearest, ties to even; Failure beyond the format's
// largest finite value, zero (with the number's sign) below its smallest.
double todouble(const DecimalNumber& number);
// todouble(number) == 0, with the same Failure, but cheap for the common case.
bool readsaszero(const DecimalNumber& number);
float tofloat(const DecimalNumber& number);

} // namespace tessarin
