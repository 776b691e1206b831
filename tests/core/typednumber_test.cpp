// The number the encoder read, as everything after the conversion takes it:
// one reading of the fields, the same for the single, its rounding error and
// the narrower formats.
#include "conversioncases.h"
#include "details/singledetails.h"
#include "numbers/decimaltext.h"
#include "texts.h"

#include <gtest/gtest.h>
#include <string>

using namespace tessarin;
using tessarin::testing::describe;
using tessarin::testing::utf8;

namespace {

// digits × 10^exponent with its sign, as the outcome holds it: "-31415E-4".
std::string exactly(const TypedNumber& typed) {
    const DecimalNumber& n = typed.exact;
    std::string digits(n.digits.begin(), n.digits.end());
    // Appended, not added to a literal: GCC 12 misreads that at -O3.
    std::string out(n.negative ? "-" : "+");
    return out.append(digits.empty() ? "0" : digits).append("E").append(std::to_string(n.exponent));
}

struct Read {
    std::string exact, bits = {}, error = {}, half = {}, bfloat = {};
};

Read read(const DecimalFields& fields) {
    EncodeOutcome outcome = encodesingle(fields);
    auto details = encodeddetails(outcome);
    if (!details)
        return {describe(outcome)};
    auto stored = [](const NarrowValue& v) { return utf8(v.hex) + " = " + utf8(v.value); };
    return {outcome.typed.fractionalpower ? "double" : exactly(outcome.typed), utf8(details->hex),
            utf8(details->error->value), stored(details->narrower->half),
            stored(details->narrower->bfloat16)};
}

} // namespace

TEST(TypedNumber, OneReadingForTheSingleAndEveryDetail) {
    const Text invisibleminus = u"\u200E-";
    struct Case {
        DecimalFields fields;
        Read expected;
    } cases[] = {
        {{u"+", u"3.14159", u"0"},
         {"+314159E-5", "0x40490FD0", "-1.184E-07", "0x4248 = 3.140625", "0x4049 = 3.140625"}},
        // a sign inside the mantissa counts in every format, not only the single
        {{u"+", u"-1", u"0"}, {"-1E0", "0xBF800000", "0", "0xBC00 = -1", "0xBF80 = -1"}},
        {{u"-", u"-1", u"0"}, {"+1E0", "0x3F800000", "0", "0x3C00 = 1", "0x3F80 = 1"}},
        // the sign as it shows: a direction mark before it is no character
        {{invisibleminus, u"3.14159", u"0.5"},
         {"double", "0xC11EF40A", "-2.517E-08", "0xC8F8 = -9.9375", "0xC11F = -9.9375"}},
        // a huge power of ten scales a tiny mantissa back into range, exactly
        {{u"+", u"1e-300", u"308"},
         {"+1E8", "0x4CBEBC20", "0", "0x7C00 = +Infinity", "0x4CBF = 100139008"}},
        {{u"+", u"０", u"308"}, {"+0E308", "0x00000000", "0", "0x0000 = 0", "0x0000 = 0"}},
        // an invisible character inside the mantissa's exponent part is dropped
        {{u"+", u"1e+\u200B5", u""},
         {"+1E5", "0x47C35000", "0", "0x7C00 = +Infinity", "0x47C3 = 99840"}},
        {{u"+", u"0x1.8p1", u"0"}, {"+3E0", "0x40400000", "0", "0x4200 = 3", "0x4040 = 3"}},
        {{u"+", u"1", u"39"}, {"msgUnknown"}},
        {{u"?", u"1", u"0"}, {"msgSignInput"}},
    };
    for (const auto& c : cases) {
        Read got = read(c.fields);
        std::string where =
            utf8(c.fields.sign) + " | " + utf8(c.fields.mantissa) + " | " + utf8(c.fields.exponent);
        EXPECT_EQ(got.exact, c.expected.exact) << where;
        EXPECT_EQ(got.bits, c.expected.bits) << where;
        EXPECT_EQ(got.error, c.expected.error) << where;
        EXPECT_EQ(got.half, c.expected.half) << where;
        EXPECT_EQ(got.bfloat, c.expected.bfloat) << where;
    }
}

TEST(TypedNumber, NotationSaysHowTheMantissaWasWritten) {
    auto notation = [](const char16_t* mantissa) {
        Notation n = encodesingle({u"+", mantissa, u"0"}).typed.notation;
        return std::string(n.hexfloat ? "hex" : "") + (n.exponentletter ? "e" : "") +
               (n.folded ? "folded" : "");
    };
    EXPECT_EQ(notation(u"3.14159"), "");
    EXPECT_EQ(notation(u"0x1.8p1"), "hex");
    EXPECT_EQ(notation(u"1e5"), "e");
    EXPECT_EQ(notation(u"３．１４"), "folded");
    EXPECT_EQ(notation(u"1e+\u200B5"), "efolded");
}
