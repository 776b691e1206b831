#include "details/copytexts.h"

#include "details/valuetexts.h"
#include "text/hexdigits.h"

#include <array>
#include <cstdint>
#include <string>

namespace tessarin {
namespace {

constexpr int kByteBits = 8;
constexpr int kWordBits = 16;

std::array<std::uint32_t, binary32::kBytes> littleendianbytes(Single value) {
    std::array<std::uint32_t, binary32::kBytes> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = value.bits() >> (kByteBits * i) & 0xFF;
    return bytes;
}

} // namespace

Text hexfloatliteral(Single value) {
    Text text = hexfloattext(value);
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
        if (out.size() > 2)
            out += u", ";
        out += hexnumber(byte, 2);
    }
    return out + u" }";
}

Text registerwords(Single value, RegisterOrder order) {
    std::uint32_t registers = arranged(value.bits(), order);
    return hexnumber(registers >> kWordBits, 4) + u" " + hexnumber(registers & 0xFFFF, 4);
}

Text registerdecimals(Single value, RegisterOrder order) {
    std::uint32_t registers = arranged(value.bits(), order);
    auto decimal = [](std::uint32_t word) {
        std::string digits = std::to_string(word);
        return Text(digits.begin(), digits.end());
    };
    return decimal(registers >> kWordBits) + u", " + decimal(registers & 0xFFFF);
}

} // namespace tessarin
