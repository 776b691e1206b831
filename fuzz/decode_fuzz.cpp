// decodesingle on arbitrary sign-bit, exponent-bits and fraction-bits texts.
#include "fuzzinput.h"
#include "oracle.h"
#include "outcomes.h"
#include "text/characters.h"
#include "texts.h"

using namespace tessarin;
using namespace tessarin::fuzzing;

namespace {

bool binary(const Text& t, std::size_t length) {
    return t.size() == length && t.find_first_not_of(u"01") == Text::npos;
}

std::uint32_t pattern(const Text& bits) {
    std::uint32_t p = 0;
    for (char16_t c : bits)
        p = p << 1 | (c == u'1');
    return p;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto f = fields(data, size, 3);
    auto outcome = decodesingle({f[0], f[1], f[2]});
    checkshape(outcome);
    require(!outcome.message || *outcome.message != msgSignInput);
    // The fields are read as they show: without characters that show nothing.
    Text signbit = visibletext(f[0]), exponentbits = visibletext(f[1]);
    bool signok = signbit == u"0" || signbit == u"1";
    require(signok || outcome.message == msgSignBit);
    require(!signok || exponentbits.size() == 8 || outcome.message == msgExponentLength);

    // Binary digits only: the value of the pattern to seven digits.
    if (binary(f[0], 1) && binary(f[1], 8) && binary(f[2], 23)) {
        require(!outcome.message);
        require(testing::utf8(outcome.output()) ==
                testing::decodedtext(pattern(f[0] + f[1] + f[2])));
    }
    return 0;
}
