// What seven digits leave out of a single: its pattern in hex, its exact
// value, the shortest text that reads back to it and its hexadecimal float.
#pragma once

#include "formats/single.h"
#include "text/text.h"

namespace tessarin {

// The pattern as eight hex digits: 0x40490FD0.
Text hexpattern(Single pattern);

// Every digit of the value: 3.141590118408203125, -0, 1.4012984...E-45 below
// 10^-6. Empty for infinities and NaN, which have no decimal value.
Text exactvalue(Single pattern);

// The shortest text that reads back to the same single, as std::to_chars
// writes it: 3.14159, 1e-45, -0. Empty for infinities and NaN.
Text shortesttext(Single pattern);

// C's hexadecimal float of the single, six hex digits after the point:
// 0x1.921fa0p+1, subnormals as 0x0.000002p-126. Empty for infinities and NaN.
Text hexfloattext(Single pattern);

} // namespace tessarin
