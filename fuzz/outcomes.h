// What every conversion outcome must look like, whatever the input.
#pragma once

#include "conversion.h"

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

// Texts alone, a Message alone, or both only for msgZeroDivisor; every
// Message one of the six.
inline void checkshape(const ConversionOutcome& outcome) {
    if (outcome.message) {
        require(std::find(std::begin(allmessages), std::end(allmessages), *outcome.message) !=
                std::end(allmessages));
        require(outcome.texts.empty() || *outcome.message == msgZeroDivisor);
    } else {
        require(!outcome.texts.empty());
    }
}

} // namespace tessarin::fuzzing
