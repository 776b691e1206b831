// The decimal form as the encoder read it: the number typed, as a value.
// The fields are read once, into this; everything that explains or extends
// a conversion (the rounding error, the narrower formats, the working) takes
// it from there and never sees the texts again.
#pragma once

#include "numbers/decimalnumber.h"

namespace tessarin {

// How the mantissa was written, for an explanation of what was read.
struct Notation {
    bool hexfloat = false;       // C's hexadecimal float: 0x1.8p1
    bool exponentletter = false; // a power of ten inside the mantissa: 1e5
    bool folded = false;         // full-width or look-alike characters read as ASCII: ３．１４
};

struct TypedNumber {
    // With a whole power of ten: the value exactly, the sign field's sign and
    // the mantissa's own applied (+ -1 E 0 is -1), scaled by the power (kept
    // as the reader keeps digits, a nonzero digit standing in for dropped ones).
    DecimalNumber exact;
    // A fractional power of ten has no finite decimal value: the single is
    // rounded from the double mantissa × 10^power, signs applied.
    bool fractionalpower = false;
    double scaled = 0;
    double power = 0; // the power of ten as read
    Notation notation;
    bool negativesign = false; // the sign field said "-": the mantissa's own sign is the rest
};

} // namespace tessarin
