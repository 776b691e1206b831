// Turns fuzzer bytes into the core's texts: newline-separated fields, each
// read as UTF-8 that may also spell lone surrogates (so every UTF-16 code
// unit, NUL and unpaired halves included, can be reached). A byte that starts
// no sequence stands for itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tessarin::fuzzing {

inline std::u16string decode(const std::uint8_t* p, std::size_t n) {
    std::u16string out;
    for (std::size_t i = 0; i < n;) {
        std::uint8_t b = p[i];
        auto cont = [&](std::size_t k) { return i + k < n && (p[i + k] & 0xC0) == 0x80; };
        if (b >= 0xC0 && b < 0xE0 && cont(1)) {
            out += static_cast<char16_t>(((b & 0x1F) << 6) | (p[i + 1] & 0x3F));
            i += 2;
        } else if (b >= 0xE0 && b < 0xF0 && cont(1) && cont(2)) {
            out += static_cast<char16_t>(((b & 0x0F) << 12) | ((p[i + 1] & 0x3F) << 6) |
                                         (p[i + 2] & 0x3F));
            i += 3;
        } else if (b >= 0xF0 && b < 0xF8 && cont(1) && cont(2) && cont(3)) {
            char32_t c = ((b & 0x07) << 18) | ((p[i + 1] & 0x3F) << 12) | ((p[i + 2] & 0x3F) << 6) |
                         (p[i + 3] & 0x3F);
            c = (c - 0x10000) & 0xFFFFF;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
            i += 4;
        } else {
            out += static_cast<char16_t>(b);
            i += 1;
        }
    }
    return out;
}

// Exactly `count` fields; missing ones are empty, the last takes the rest.
inline std::vector<std::u16string> fields(const std::uint8_t* data, std::size_t size,
                                          std::size_t count) {
    std::vector<std::u16string> out;
    std::size_t start = 0;
    for (std::size_t k = 0; k + 1 < count; ++k) {
        std::size_t end = start;
        while (end < size && data[end] != '\n')
            ++end;
        out.push_back(decode(data + start, end - start));
        start = end < size ? end + 1 : size;
    }
    out.push_back(decode(data + start, size - start));
    return out;
}

// The text as plain ASCII, or empty with ok = false.
inline std::string ascii(const std::u16string& text, bool& ok) {
    std::string out;
    ok = true;
    for (char16_t c : text) {
        if (c == 0 || c > 0x7F)
            ok = false;
        out += static_cast<char>(c);
    }
    return out;
}

// optional sign, digits with an optional point (at least one digit)
inline bool plaindecimal(const std::string& s) {
    std::size_t i = 0, digits = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        ++digits;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
            ++digits;
    return digits > 0 && i == s.size();
}

// optional sign and digits only
inline bool plaininteger(const std::string& s) {
    std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    if (i == s.size())
        return false;
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9')
            return false;
    return true;
}

} // namespace tessarin::fuzzing
