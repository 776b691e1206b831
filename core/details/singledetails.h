// Everything the window tells about the single it just showed, as values:
// the pattern itself, its texts and, after encoding, what rounding did to
// the number typed.
#pragma once

#include "conversion/conversion.h"
#include "details/narrowrounding.h"
#include "details/neighbours.h"
#include "details/roundingerror.h"
#include "details/valuetexts.h"
#include "formats/single.h"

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

// The single alone.
SingleDetails singledetails(Single single);

// The single that encodesingle made, with what rounding did to the number it
// read; nothing for an outcome with a Message.
std::optional<SingleDetails> encodeddetails(const EncodeOutcome& outcome);

// The single that decodesingle read, when the fields spelled a whole pattern;
// nothing otherwise.
std::optional<SingleDetails> decodeddetails(const DecodeOutcome& outcome);

} // namespace tessarin
