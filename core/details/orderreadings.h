// Registers or bytes read in every order at once: the single that two
// registers hold, or the double that four hold, in each of the four orders,
// ranked by the value the user expects and with the readings no device
// would send marked. Computed as rows; the window and the command line
// write them.
#pragma once

#include "formats/registerorder.h"
#include "formats/singleformat.h"
#include "reading/expectedvalue.h"
#include "reading/registertext.h"
#include "text/text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tessarin {

// A reading far from the expected value is more than this factor away from
// it in magnitude: an order that mixes up bytes lands many decades off.
inline constexpr double kFarFactor = 1000;

struct OrderReading {
    RegisterOrder order = RegisterOrder::bigendian;
    std::u16string_view name; // ABCD ... DCBA; ABCDEFGH ... HGFEDCBA
    std::uint64_t bits = 0;   // the value's pattern, the registers put back from the order
    FloatKind kind = FloatKind::zero;
    double value = 0;         // a single's exactly
    Text hex;                 // 0x40490FDB; 0x400921FB54442D18
    Text valuetext;           // as 十进制 writes it, seven significant digits (+3.141593) for a
                              // single, 17 for a double (+3.1415926535897931); NaN, +Infinity, -0
    bool implausible = false; // NaN, an infinity, a subnormal, or far from the expected value
};

struct OrderReadings {
    int bytes = 4; // 4: the single's orders; 8: the double's
    // Without an expected value, in the orders' order (allregisterorders);
    // with one, the plausible rows first, then the implausible, each closest
    // first (a range's distance is 0 inside it), NaN last; ties keep the
    // orders' order.
    std::array<OrderReading, 4> rows;
};

// `contents` of 4 bytes as singles, of 8 as doubles.
//   0x0FDB4049 (4059 16457), expecting 3.14  ->  CDAB +3.141593 first
OrderReadings readorders(const RegisterContents& contents,
                         const std::optional<ExpectedValue>& expected = std::nullopt);

// The value as a reading's text: its sign (none for NaN), then `digits`
// significant digits, ties to even, trailing zeros dropped.
//   (3.14159265358979, 7) -> "+3.141593"   (-0.0, 7) -> "-0"   (inf, 17) -> "+Infinity"
Text readingtext(double value, int digits);

} // namespace tessarin
