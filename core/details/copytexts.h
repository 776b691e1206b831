// A single written the ways engineers paste it elsewhere: C source, memory
// dumps and pairs of 16-bit registers. Values only; the window names them.
#pragma once

#include "formats/registerorder.h"
#include "formats/single.h"
#include "text/text.h"

namespace tessarin {

// C literals of type float that read back to the same single; empty for
// infinities and NaN, which C spells with no literal.
//   π (0x40490FDB)   ->  "0x1.921fb6p+1f"           "3.1415927f"
//   2^24             ->  "0x1.000000p+24f"          "16777216.0f" (a point makes it a float)
//   2^-149, -0       ->  "0x0.000002p-126f" ...     "1e-45f", "-0.0f"
Text hexfloatliteral(Single value);
Text decimalliteral(Single value);

// The four bytes as a little-endian machine's memory holds them, lowest
// address first: "DB 0F 49 40"; and as a C array: "{ 0xDB, 0x0F, 0x49, 0x40 }".
Text memorybytes(Single value);
Text bytearray(Single value);

// The pattern as two 16-bit registers in `order`, each with its 0x, or as
// two unsigned decimals with a comma between them:
//   bigendian   -> "0x4049 0x0FDB", "16457, 4059"   (ABCD)
//   wordswapped -> "0x0FDB 0x4049", "4059, 16457"   (CDAB)
//   byteswapped -> "0x4940 0xDB0F", "18752, 56079"  (BADC)
//   littleendian -> "0xDB0F 0x4940", "56079, 18752" (DCBA)
Text registerwords(Single value, RegisterOrder order);
Text registerdecimals(Single value, RegisterOrder order);

} // namespace tessarin
