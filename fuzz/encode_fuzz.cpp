// encodesingle on arbitrary sign, mantissa and exponent texts.
#include "details/narrowrounding.h"
#include "fuzzinput.h"
#include "oracle.h"
#include "outcomes.h"
#include "text/characters.h"
#include "texts.h"

#include <bit>
#include <cmath>
#include <cstdlib>

using namespace tessarin;
using namespace tessarin::fuzzing;

namespace {

// strtof on the joined decimal, with the encoder's failures: a mantissa
// beyond the double range, 10^x beyond it with a nonzero mantissa (zero times
// any power is zero, and a power below the range gives zero), or a value
// beyond the largest single.
std::string expectedbits(const std::string& sign, const std::string& m, const std::string& e) {
    double x = std::strtod(e.c_str(), nullptr);
    bool zero = m.find_first_of("123456789") == std::string::npos;
    if (std::isinf(std::strtod(m.c_str(), nullptr)) || (!zero && x > 308))
        return "msgUnknown";
    float value = std::strtof((m + "e" + e).c_str(), nullptr);
    if (std::isinf(value))
        return "msgUnknown";
    return testing::bitstext(std::bit_cast<std::uint32_t>(sign == "-" ? -value : value));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto f = fields(data, size, 3);
    auto outcome = encodesingle({f[0], f[1], f[2]});
    checkshape(outcome);
    // The sign is read as it shows: without characters that show nothing.
    Text shownsign = visibletext(f[0]);
    if (outcome.message) {
        require(*outcome.message == msgSignInput || *outcome.message == msgUnknown);
        require(*outcome.message != msgSignInput || (shownsign != u"+" && shownsign != u"-"));
    } else {
        require(shownsign == u"+" || shownsign == u"-");
        require(outcome.bits().find_first_not_of(u"01") == Text::npos);
        auto [signbit, exponentbits, fractionbits] = outcome.fields();
        require(signbit + exponentbits + fractionbits == outcome.bits());
        // The exact rounding of the number read, which gives the exceptions,
        // lands on the encoder's single.
        TypedRoundings roundings = typedroundings(outcome.typed);
        require(roundings.single == outcome.single.bits());
        // Whatever the single holds exactly the double holds exactly.
        require(roundings.tosingle.inexact || !roundings.narrower.doubleprecision.raised.inexact);
    }

    bool plain[3];
    std::string sign = ascii(f[0], plain[0]), m = ascii(f[1], plain[1]), e = ascii(f[2], plain[2]);
    if (plain[1] && plain[2] && (sign == "+" || sign == "-") && plaindecimal(m) &&
        plaininteger(e)) {
        std::string got = outcome.message ? "msgUnknown" : testing::utf8(outcome.bits());
        require(got == expectedbits(sign, m, e));
    }
    return 0;
}
