#include "copytexts.h"

#include "hexdigits.h"
#include "valuetexts.h"

#include <array>
#include <cstdint>
#include <utility>

namespace tessarin {
namespace {

constexpr int kByteBits = 8;
constexpr int kWordBits = 16;

// Shifts the value instead of reading its memory, so the result does not depend on the host's byte
// order.
std::array<std::uint32_t, binary32::kBytes> littleendianbytes(Single value) {
    std::array<std::uint32_t, binary32::kBytes> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = value.bits() >> (kByteBits * i) & 0xFF;
    return bytes;
}

} // namespace

Text hexfloatliteral(Single value) {
    Text text = hexfloattext(value);
    // An empty text must stay empty, not turn into a lone "f".
    if (!text.empty())
        text += u'f';
    return text;
}

Text decimalliteral(Single value) {
    Text text = shortesttext(value);
    if (text.empty())
        return text;
    // Digits alone make an int: a point turns them into a floating constant.
    if (text.find_first_of(u".e") == Text::npos)
        text += u".0";
    return text + u'f';
}

Text memorybytes(Single value) {
    Text out;
    for (std::uint32_t byte : littleendianbytes(value)) {
        if (!out.empty())
            out += u' ';
        out += hexdigits(byte, 2);
    }
    return out;
}

Text bytearray(Single value) {
    Text out = u"{ ";
    for (std::uint32_t byte : littleendianbytes(value)) {
        // The opening "{ " is two characters long, so a longer text already holds a byte.
        if (out.size() > 2)
            out += u", ";
        out += hexnumber(byte, 2);
    }
    return out + u" }";
}

Text registerwords(Single value, WordOrder order) {
    std::uint32_t high = value.bits() >> kWordBits, low = value.bits() & 0xFFFF;
    if (order == WordOrder::lowfirst)
        std::swap(high, low);
    return hexnumber(high, 4) + u" " + hexnumber(low, 4);
}

} // namespace tessarin
