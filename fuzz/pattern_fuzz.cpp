// readpattern on arbitrary clipboard texts, and the details of what it reads.
#include "conversion/patterntext.h"
#include "details/singledetails.h"
#include "fuzzinput.h"
#include "outcomes.h"
#include "texts.h"

#include <bit>
#include <cmath>
#include <cstdlib>

using namespace tessarin;
using namespace tessarin::fuzzing;

namespace {

float readback(const Text& text) {
    return std::strtof(testing::utf8(text).c_str(), nullptr);
}

// The details of any pattern read back to it: the hex pattern as a pattern,
// the exact value, the shortest text and the hex float as the same single.
void checkdetails(std::uint32_t bits) {
    Single pattern(bits);
    require(readpattern(hexpattern(pattern), RegisterOrder::bigendian) == pattern);
    float value = std::bit_cast<float>(bits);
    if (!std::isfinite(value)) {
        require(exactvalue(pattern).empty() && shortesttext(pattern).empty());
        return;
    }
    for (const Text& text : {exactvalue(pattern), shortesttext(pattern), hexfloattext(pattern)}) {
        float back = readback(text);
        require(back == value && std::signbit(back) == std::signbit(value));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Text text = decode(data, size);
    auto written = readpattern(text, RegisterOrder::bigendian);
    auto memory = readmemorybytes(text);
    auto swapped = readpattern(text, RegisterOrder::wordswapped);
    // One spelling, three orders: the memory order reads a subset (not the
    // registers), bytes reversed; the word-swapped order reads the same, words reversed.
    require(written.has_value() == swapped.has_value());
    require(written.has_value() == readpattern(text, RegisterOrder::byteswapped).has_value());
    require(!memory || written);
    if (written) {
        auto w = written->bits();
        if (memory)
            require(memory->bits() ==
                    (w >> 24 | (w >> 8 & 0xFF00) | (w << 8 & 0xFF0000) | w << 24));
        require(swapped->bits() == (w >> 16 | w << 16));
        require(readpattern(u"  " + text + u"\n", RegisterOrder::bigendian) == written);
        // Each of the four word orders reads the same spelling, its bytes put back.
        for (RegisterOrder order : allregisterorders)
            require(readpattern(text, order) == Single(arranged(w, order)));
        checkdetails(w);
    }
    if (size >= 4) // any four bytes as a pattern
        checkdetails(static_cast<std::uint32_t>(data[0]) << 24 | data[1] << 16 | data[2] << 8 |
                     data[3]);
    return 0;
}
