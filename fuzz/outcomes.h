// What every conversion outcome must look like, whatever the input.
#pragma once

#include "conversion/conversion.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace tessarin::fuzzing {

// Aborts, so the fuzzer keeps the input, naming the broken expectation.
#define require(condition)                                                                         \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: expected %s\n", __FILE__, __LINE__, #condition);          \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

inline bool known(const Message& message) {
    return std::find(std::begin(allmessages), std::end(allmessages), message) !=
           std::end(allmessages);
}

// Bits alone or a Message alone, the Message one of the six; the bits are
// the digits of the outcome's single.
inline void checkshape(const EncodeOutcome& outcome) {
    if (outcome.message)
        require(known(*outcome.message) && outcome.bits().empty());
    else
        require(outcome.bits() == outcome.single.digits().text());
}

// Output alone, a Message alone, or both only for msgZeroDivisor.
inline void checkshape(const DecodeOutcome& outcome) {
    if (outcome.message)
        require(known(*outcome.message) &&
                (outcome.output().empty() || *outcome.message == msgZeroDivisor));
    else
        require(!outcome.output().empty());
}

} // namespace tessarin::fuzzing
