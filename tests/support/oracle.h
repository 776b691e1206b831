// Independent expectations for the conversions, from the C library.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tessarin::testing {

// The 32 binary digits of a pattern, sign bit first.
inline std::string bitstext(std::uint32_t bits) {
    std::string s(32, '0');
    for (int i = 0; i < 32; ++i)
        if (bits >> (31 - i) & 1)
            s[i] = '1';
    return s;
}

// printf's "%.6e" (exact, ties to even) rewritten the way the decoder writes
// numbers: no trailing zeros, plain for exponents -4 to 14, else d.dddE+XX.
inline std::string sevendigits(double magnitude) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6e", magnitude);
    std::string s = buffer;
    std::string digits = s.substr(0, 1) + s.substr(2, 6);
    int exponent = std::atoi(s.c_str() + s.find('e') + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out;
    if (exponent < -4 || exponent > 14) {
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out.append(digits, 0, 1);
        if (digits.size() > 1)
            out.append(".").append(digits, 1);
        return out.append(e);
    }
    if (exponent < 0)
        return out.append("0.").append(-exponent - 1, '0').append(digits);
    std::size_t whole = exponent + 1;
    if (digits.size() <= whole)
        return digits.append(whole - digits.size(), '0');
    return out.append(digits, 0, whole).append(".").append(digits, whole);
}

// What the decoder must print for a pattern.
inline std::string decodedtext(std::uint32_t bits) {
    float value = std::bit_cast<float>(bits);
    std::string sign = std::signbit(value) ? "-" : "+";
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return sign + "Infinity";
    if (value == 0)
        return sign + "0";
    return sign + sevendigits(std::fabs(value));
}

} // namespace tessarin::testing
