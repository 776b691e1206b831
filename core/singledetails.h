// Everything the window tells about the single it just showed, as values:
// the pattern itself, its texts and, after encoding, the rounding error.
#pragma once

#include "conversion.h"
#include "narrowrounding.h"
#include "neighbours.h"
#include "roundingerror.h"
#include "single.h"
#include "valuetexts.h"

#include <optional>

namespace tessarin {

struct SingleDetails {
    Single single;
    Text hex;                           // 0x40490FD0, what 复制十六进制 copies
    Text exact;                         // what 复制精确值 copies; empty for infinities and NaN
    Text shortest;                      // empty for infinities and NaN
    Text hexfloat;                      // empty for infinities and NaN
    std::optional<RoundingError> error; // after encoding only
    // Where a finite single sits: its neighbours, the gap to the next one
    // away from zero, and the real numbers that round to it.
    std::optional<Neighbours> neighbours;
    std::optional<Ulp> ulp;
    std::optional<RoundingInterval> interval;
    // After encoding only: what rounding the typed value to the single raised.
    std::optional<Exceptions> raised;
    // After encoding the typed value rounded once to the other formats; after
    // decoding the single rounded to them.
    std::optional<NarrowRoundings> narrower;
};

// The single that encodesingle just made from `fields`.
SingleDetails encodeddetails(const DecimalFields& fields, Single pattern);

// The single that the bit fields spell out, when they hold one binary digit,
// eight and 23 (full-width digits count in the exponent and fraction, as the
// decoder reads them; the sign bit is ASCII); nothing for any other fields.
std::optional<SingleDetails> decodeddetails(const BinaryFields& fields);

} // namespace tessarin
