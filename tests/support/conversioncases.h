// Tables of conversion cases, shared by the encoder's and the decoder's tests:
// each row holds three fields as typed and what the conversion gives, written
// as the bits or the output text, or the name of the Message.
#pragma once

#include "conversion/conversion.h"
#include "texts.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <string>

namespace tessarin::testing {

// "msgSignBit", "msgUnknown", ...: one of the six Messages by its name.
inline std::string messagename(const Message& message) {
    struct Named {
        Message message;
        const char* name;
    };
    static constexpr Named names[] = {{msgZeroDivisor, "msgZeroDivisor"},
                                      {msgSignBit, "msgSignBit"},
                                      {msgExponentLength, "msgExponentLength"},
                                      {msgExponentDigit, "msgExponentDigit"},
                                      {msgUnknown, "msgUnknown"},
                                      {msgSignInput, "msgSignInput"}};
    for (const Named& named : names)
        if (named.message == message)
            return named.name;
    return "another message";
}

// The bits, or the Message's name.
inline std::string describe(const EncodeOutcome& outcome) {
    return outcome.message ? messagename(*outcome.message) : utf8(outcome.bits());
}

// The output, the Message's name, or both: "msgZeroDivisor, +0".
inline std::string describe(const DecodeOutcome& outcome) {
    if (!outcome.message)
        return utf8(outcome.output());
    std::string name = messagename(*outcome.message);
    return outcome.output().empty() ? name : name + ", " + utf8(outcome.output());
}

inline EncodeOutcome convert(const DecimalFields& fields) {
    return encodesingle(fields);
}
inline DecodeOutcome convert(const BinaryFields& fields) {
    return decodesingle(fields);
}

template <typename Fields> struct ConversionCase {
    Fields fields; // DecimalFields for encodesingle, BinaryFields for decodesingle
    const char* expected;
};

template <typename Fields, std::size_t N> void checkall(const ConversionCase<Fields> (&cases)[N]) {
    for (const auto& c : cases) {
        const auto& [first, second, third] = c.fields;
        EXPECT_EQ(describe(convert(c.fields)), c.expected)
            << "'" << utf8(first) << "' '" << utf8(second) << "' '" << utf8(third) << "'";
    }
}

} // namespace tessarin::testing
