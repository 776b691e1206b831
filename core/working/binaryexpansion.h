// A decimal number written in binary the way the course books do it: the
// integer part by repeated division by 2, the fraction part by repeated
// multiplication by 2, and whether (and with what period) the fraction recurs.
#pragma once

#include "text/text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessarin {

// Row counts beyond which the middle rows are left out, with a count.
inline constexpr std::size_t kHeadRows = 8;
inline constexpr std::size_t kTailRows = 3;

struct BinaryExpansion {
    std::string integerbits = "0"; // most significant first
    std::string fractionbits;      // the first ones after the point
    bool remainderleft = false;    // the fraction goes on past the last bit written
    // The working, row by row; a cut list holds one "…" row in the middle.
    std::vector<Text> integerrows, fractionrows;
    std::size_t integersteps = 0, fractionsteps = 0; // rows in all

    // The fraction part p/q in lowest terms has q = 2^a × 5^b: its binary
    // expansion ends after a bits when b = 0; else a bits lead a repeating
    // block of 4 × 5^(b−1) bits.
    std::size_t preperiod = 0;    // a
    std::size_t fivepower = 0;    // b
    std::uint64_t period() const; // 0 when it ends, UINT64_MAX when too long to count
};

// |value| = digits × 10^-places (ASCII digits, no sign), expanded until the
// significant bits from the leading 1 reach `significant`, or the bits reach
// the place 2^-lowest, or the expansion ends; and further until a repeating
// block has been written out once when it and the bits before it number at
// most `periodshown`.
BinaryExpansion binaryexpansion(const std::string& digits, std::size_t places,
                                std::size_t significant, std::size_t lowest,
                                std::size_t periodshown);

// digits × 10^-places as alldigits writes it, cut to `keep` significant
// digits and "…": 0.2, 1.6, 3.4028236…E-39.
Text decimalplaces(std::string digits, std::size_t places, std::size_t keep = 20);

// ASCII as a Text.
inline Text widen(std::string_view ascii) {
    return Text(ascii.begin(), ascii.end());
}
inline Text number(std::uint64_t value) {
    return widen(std::to_string(value));
}

} // namespace tessarin
