#include "shownbytes.h"

#include <cstddef>

namespace {

// The length of the well-formed UTF-8 sequence of a code point from U+00A0 up
// at the start of `bytes`, or 0: overlong forms, surrogates, values past
// U+10FFFF and the C1 controls U+0080 to U+009F are not taken.
std::size_t printablesequence(std::string_view bytes) {
    auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the second byte's range
    if (lead == 0xC2) {
        length = 2, low = 0xA0; // U+0080 to U+009F are the C1 controls
    } else if (lead >= 0xC3 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    if (length == 0 || bytes.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

} // namespace

std::string shownbytes(std::string_view bytes) {
    constexpr char hex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto byte = static_cast<unsigned char>(bytes.front());
        std::size_t length = byte >= 0x20 && byte < 0x7F ? 1 : printablesequence(bytes);
        if (length == 0) {
            shown += {'\\', 'x', hex[byte >> 4], hex[byte & 0xF]};
            length = 1;
        } else {
            shown += bytes.substr(0, length);
        }
        bytes.remove_prefix(length);
    }
    return shown;
}
