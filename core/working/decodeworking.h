// 十进制's working as records: the machine number, its fields, the exponent,
// the significand and the value, computed once from what the decoder read.
#pragma once

#include "conversion/conversion.h"
#include "formats/precision.h"
#include "numbers/exactdecimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tessarin {

// A whole pattern of 1, 8 and 23 bits (or of a double's 1, 11 and 52).
struct PatternWorking {
    Precision precision = Precision::single;
    std::uint64_t bits = 0;
    bool negative = false;
    std::int64_t field = 0; // E
    std::uint64_t fraction = 0;
    enum class Kind { zero, subnormal, normal, infinity, nan };
    Kind kind = Kind::normal;
    bool quiet = false;        // a NaN's first fraction bit
    std::int64_t exponent = 0; // e: E - bias, or the smallest normal's for field 0
    std::vector<int> powers;   // k of each 2^-k the fraction holds, in order
    // The value reduced, |value| = odd × 2^power (odd 0 for zero): the books'
    // closed form, 1.01 × 2^3 = 1010B = 10, and 2^-149.
    std::uint64_t odd = 0;
    std::int64_t power = 0;
    ExactDecimal exact;    // every digit, finite only
    Text output;           // the single's seven digits as decodesingle writes them;
                           // the double's shortest text that reads back
    bool readsback = true; // the seven digits name this single again
    Text shortest;         // the shortest text that does, when they do not
};

// A character of the fraction field that is no 0 or 1, and what it weighs.
struct OddCharacter {
    std::size_t position = 0; // from 1
    char16_t character = 0;
    int value = 0; // its numeric value; 0 for no digit
};

// Fields that are no whole pattern, weighed character by character as
// 十进制 weighs them.
struct FieldsWorking {
    BinaryFields fields; // as they show, invisible characters dropped
    int field = 0;       // E, a character that is no digit counting 0
    bool denormal = false, special = false;
    std::vector<OddCharacter> odd;
    bool fractionzero = false; // the fraction reads as 0 (special fields)
    ExactDecimal exact;        // the magnitude, finite fields only
    bool zerodivisor = false;  // the digits read as 0: msgZeroDivisor
    Text output;
};

using DecodeWorking = std::variant<PatternWorking, FieldsWorking>;

// The working of decodesingle on `fields` from its outcome; nothing when it
// gave a Message and no output.
std::optional<DecodeWorking> decodeworking(const BinaryFields& fields,
                                           const DecodeOutcome& outcome);

// A pattern's working in either precision (the low 32 bits for a single).
PatternWorking patternworking(std::uint64_t bits, Precision precision);

} // namespace tessarin
