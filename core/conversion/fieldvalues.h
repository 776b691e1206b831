// How 十进制 weighs bit fields typed as any characters: each counts with its
// numeric value. The decoder and the working it shows share these.
#pragma once

#include "text/text.h"

namespace tessarin {

// The value of a fraction text: its characters weighted 2^-1, 2^-2, ... from
// the left by their numeric value (charval: a digit's value, else 0); zero
// when the text as a whole reads as zero.
double fractionvalue(const Text& fraction);

// The magnitude 1.fraction × 2^e of a normal exponent field from a fraction
// text as typed.
double normalmagnitude(const Text& fraction, int e);

} // namespace tessarin
