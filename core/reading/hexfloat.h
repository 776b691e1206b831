// C's hexadecimal float notation (0x1.921fb6p+1), read into a DecimalNumber.
#pragma once

#include "numbers/decimalnumber.h"
#include "text/text.h"

#include <cstddef>
#include <optional>

namespace tessarin {

// Reads hex digits with an optional point and an optional p, sign and decimal
// power of two from text[start], just after "0x". Gives nothing, touching
// nothing, when no hex digit follows. Otherwise sets the digits and exponent
// of `number` to the exact value (kept like scandecimal keeps digits), so it
// is rounded once wherever it goes, and gives the index just past what it
// read. Magnitudes of 2^1100 and more stand in as 10^400 (beyond the double
// range); below 2^-5000 as zero: nothing that the conversions allow can bring
// either back into range. Of very long texts the first 16384 significant hex
// digits are kept, a nonzero digit standing in for any dropped ones.
std::optional<std::size_t> scanhexfloat(const Text& text, std::size_t start, DecimalNumber& number);

} // namespace tessarin
