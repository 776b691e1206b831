// A single's whole pattern as people copy it from a log, a register window or
// a memory dump: 32 binary digits, 8 hex digits, or two 16-bit registers.
#pragma once

#include "conversion/conversion.h"
#include "formats/registerorder.h"
#include "formats/single.h"

#include <optional>
#include <string_view>

namespace tessarin {

// The pattern in `text`, one of:
//   32 binary digits                  0 10000000 10010010000111111010000
//   8 hex digits, a leading 0x or     0x40490FD0, 40490fd0h, 4049 0FD0
//     a trailing h allowed
//   two registers, each 0x and 1 to   0x4049 0x0FD0
//     4 hex digits
//   two registers as unsigned         16457, 4048
//     decimals 0 to 65535, a comma
//     between them
// Blanks (every Unicode space separator and the tab) and one underscore at
// most may stand between groups of digits, 0x and h counting as groups of
// their own; blanks and line breaks may stand around the whole, and around
// the registers' comma. Case does not matter, full-width forms read as ASCII
// and invisible format characters are dropped. Nothing else: not an
// underscore at either end or two together, nor anything inside the 0x.
// The bytes are in `order`: the registers as listed, or the digits as
// written, are put back from that order (bigendian: as written).
//   "0x40490FD0", "0x4049 0x0FD0", "16457, 4048"  bigendian     ->  0x40490FD0
//   "0x0FD0 0x4049", "4048, 16457", "0FD04049"     wordswapped  ->  0x40490FD0
//   "0x4940 0xD00F", "18752, 53263"                byteswapped  ->  0x40490FD0
//   "0xD00F 0x4940", "D0 0F 49 40"                 littleendian ->  0x40490FD0
std::optional<Single> readpattern(std::u16string_view text, RegisterOrder order);

// The four bytes as a little-endian machine's dump lists them, lowest
// address first, in the digit forms above; registers are words, not bytes,
// and are refused.
//   "D0 0F 49 40", "d00f4940h"   ->  0x40490FD0
//   "0xD00F 0x4940"              ->  nothing
std::optional<Single> readmemorybytes(std::u16string_view text);

} // namespace tessarin
