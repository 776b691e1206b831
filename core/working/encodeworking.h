// 二进制's working as records: each step of the books' method, computed once
// from the number the encoder read, as numbers and bits. The writers turn
// them into prose; nothing here is text for a reader.
#pragma once

#include "conversion/conversion.h"
#include "details/roundingerror.h"
#include "formats/precision.h"
#include "numbers/exactdecimal.h"
#include "reading/typednumber.h"
#include "rounding/rounding.h"
#include "working/binaryexpansion.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tessarin {

// What was read, before any step.
struct ReadRecord {
    ExactDecimal number; // signs applied; with a fractional power, the mantissa alone
    Notation notation;
    bool negativesign = false;     // the sign field said "-"
    bool negativemantissa = false; // and the mantissa carried a "-" of its own
    bool digitscut = false;        // digits past the kept ones stood in for by one
    bool fractionalpower = false;
    double power = 0;
    // With a fractional power: the double m × 10^x the steps start from, after
    // three roundings (m, 10^x, the product); infinite when it overflows.
    bool doublefinite = true;
    ExactDecimal doublevalue;
};

// The bits around the binary point, the exponent of the leading 1 and where
// the rounding looks.
struct NormalRecord {
    std::int64_t exponent = 0;    // e of 1.f × 2^e; below the normals still the leading 1's
    bool belownormal = false;     // e below the smallest normal: written 0.f × 2^emin
    std::string kept;             // the fraction bits kept: after the leading 1, or from
                                  // 2^(emin-1) below the normals
    std::string dropped;          // the guard and round bits
    bool sticky = false;          // any 1 past them
    std::size_t leadingzeros = 0; // zeros after the point before the first 1 (integer part 0)
};

// What the direction did with the bits dropped.
struct RoundingRecord {
    Direction direction = Direction::nearesteven;
    bool guard = false, round = false, sticky = false;
    bool exact = false;   // nothing dropped: no rounding at all
    bool lastodd = false; // the last kept bit, for ties to even
    bool tie = false;     // exactly half a unit dropped
    bool roundup = false; // 末位加 1
    bool jammed = false;  // 恒置1 set the last bit
    bool carry = false;   // the round-up reached the next power of two
    std::string rounded;  // the fraction bits after rounding (as wide as kept)
    // The two neighbours the value lies between, lower and upper, and where it
    // went: each significand × 2^power, magnitudes.
    Dyadic lower, upper;
    bool tolower = true;
    double position = 0; // where the value lies from lower (0) to upper (1), to 2^-24: to draw it
};

// The exponent field, decided after rounding as the books do.
struct ExponentRecord {
    std::int64_t exponent = 0;    // e after rounding
    std::int64_t field = 0;       // E = e + bias; 0 for a subnormal or zero result
    bool subnormal = false;       // the result is subnormal
    bool carriedtonormal = false; // rounding carried a value below 2^emin into it
    bool overflow = false;        // E reached all ones: 上溢
};

struct ResultRecord {
    Precision precision = Precision::single;
    std::uint64_t bits = 0;
    bool negative = false;
    bool finite = true;
    ExactDecimal stored;                // empty for infinities
    std::optional<RoundingError> error; // for finite results
    Exceptions raised;
    bool tiny = false;
};

struct EncodeWorking {
    Precision precision = Precision::single;
    Direction direction = Direction::nearesteven;
    ReadRecord read;
    bool negative = false;
    enum class Path {
        zero,     // the value is 0: no conversion, no rounding
        finite,   // the whole method
        infinite, // the double of a fractional power overflowed
    };
    Path path = Path::finite;
    std::optional<BinaryExpansion> expansion; // finite only
    std::optional<NormalRecord> normal;
    std::optional<RoundingRecord> rounding;
    std::optional<ExponentRecord> exponent;
    ResultRecord result;
    // Under the main window's conversion (single, to nearest) an overflow is
    // refused with msgUnknown, the fields unchanged.
    bool refused() const {
        return precision == Precision::single && direction == Direction::nearesteven &&
               result.raised.overflow;
    }
};

// The working from the value as encodesingle read it.
//   + 0.1 E 0  ->  e = -4, kept 10011001100110011001100, dropped 11, sticky,
//                  up: 0x3DCCCCCD
EncodeWorking encodeworking(const TypedNumber& typed, Precision precision = Precision::single,
                            Direction direction = Direction::nearesteven);

// The working of a conversion: of its typed value, or for msgUnknown of a
// value beyond the largest single, why it overflows (and, in another
// precision or direction, what it gives there). Nothing for other Messages.
std::optional<EncodeWorking> encodeworking(const EncodeOutcome& outcome,
                                           Precision precision = Precision::single,
                                           Direction direction = Direction::nearesteven);

} // namespace tessarin
