#include "details/singledetails.h"

namespace tessarin {

SingleDetails singledetails(Single single) {
    return {single,
            hexpattern(single),
            exactvalue(single),
            shortesttext(single),
            hexfloattext(single),
            std::nullopt,
            neighbours(single),
            ulp(single),
            roundinginterval(single),
            std::nullopt,
            std::nullopt};
}

std::optional<SingleDetails> encodeddetails(const EncodeOutcome& outcome) {
    if (outcome.message)
        return std::nullopt;
    SingleDetails details = singledetails(outcome.single);
    details.error = roundingerror(outcome.typed, outcome.single);
    TypedRoundings roundings = typedroundings(outcome.typed);
    // The encoder's fast path gives the one rounding's single (the tests hold
    // it to that), so what that rounding raised describes the single shown.
    details.raised = roundings.tosingle;
    details.narrower = roundings.narrower;
    return details;
}

std::optional<SingleDetails> decodeddetails(const DecodeOutcome& outcome) {
    if (!outcome.single)
        return std::nullopt;
    SingleDetails details = singledetails(*outcome.single);
    details.narrower = narrowroundings(*outcome.single);
    return details;
}

} // namespace tessarin
