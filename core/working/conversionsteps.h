// The working of each conversion, step by step, the way the course books
// write it out: computed exactly from the value read, as values and text.
#pragma once

#include "conversion/conversion.h"
#include "formats/single.h"
#include "reading/typednumber.h"
#include "text/text.h"

#include <optional>

namespace tessarin {

// 二进制's working, with the rounding decision as values.
struct EncodeSteps {
    enum class Kind { zero, normal, subnormal, tozero, overflow };
    Kind kind = Kind::zero;
    std::optional<Single> result; // what step 6 stores; nothing on overflow
    int exponent = 0;             // e of 1.xxx × 2^e, before rounding (normal and subnormal)
    bool guard = false, round = false, sticky = false;
    bool roundup = false; // 进一 rather than 舍去
    bool carry = false;   // the rounding ran into the exponent field
    Text text;            // the steps, one paragraph each
};

// The working from the value as encodesingle read it.
//   + 0.1 E 0   ->  normal, e = -4, G 1, R 1, S 1, 进一, 0x3DCCCCCD
EncodeSteps encodesteps(const TypedNumber& typed);

// The working of a conversion: of its typed value, or for msgUnknown of a
// value beyond the largest single, why it overflows. Nothing for other Messages.
std::optional<EncodeSteps> encodesteps(const EncodeOutcome& outcome);

// 十进制's working.
struct DecodeSteps {
    Text exact;  // the value the fields give, every digit; empty for infinities and NaN
    Text output; // decodesingle's output
    Text text;
};

// The working of decodesingle on the fields as typed; nothing when it gives
// a Message and no output.
std::optional<DecodeSteps> decodesteps(const BinaryFields& fields);

} // namespace tessarin
