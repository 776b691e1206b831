#include "singledetails.h"

namespace tessarin {
namespace {

SingleDetails describe(Single pattern) {
    return {pattern,
            hexpattern(pattern),
            exactvalue(pattern),
            shortesttext(pattern),
            hexfloattext(pattern),
            std::nullopt,
            neighbours(pattern),
            ulp(pattern),
            roundinginterval(pattern),
            std::nullopt,
            std::nullopt};
}

} // namespace

SingleDetails encodeddetails(const DecimalFields& fields, Single pattern) {
    SingleDetails details = describe(pattern);
    details.error = roundingerror(fields, pattern);
    if (auto roundings = typedroundings(fields)) {
        details.raised = roundings->tosingle;
        details.narrower = roundings->narrower;
    }
    return details;
}

std::optional<SingleDetails> decodeddetails(const BinaryFields& fields) {
    // The sign bit is an ASCII digit, as the decoder compares it.
    if (fields.signbit != u"0" && fields.signbit != u"1")
        return std::nullopt;
    auto pattern = Single::fromfields(fields.signbit, fields.exponentbits, fields.fractionbits);
    if (!pattern)
        return std::nullopt;
    SingleDetails details = describe(*pattern);
    details.narrower = narrowroundings(*pattern);
    return details;
}

} // namespace tessarin
