// A decimal number written in binary the way the course books do it: the
// integer part by repeated division by 2, the fraction part by repeated
// multiplication by 2, and whether (and with what period) the fraction recurs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tessarin {

// Row counts beyond which the middle rows are left out.
inline constexpr std::size_t kHeadRows = 8;
inline constexpr std::size_t kTailRows = 3;

// n ÷ 2 = quotient, remainder bit: decimal digits.
struct DivisionRow {
    std::string dividend, quotient;
    char bit = '0';
};
// fraction × 2 = doubled, whose integer digit is the bit: each of them
// digits × 10^-places, the doubled one below 2.
struct DoublingRow {
    std::string fraction, doubled;
    char bit = '0';
};

struct BinaryExpansion {
    std::string integerbits = "0"; // most significant first
    std::string fractionbits;      // the first ones after the point
    bool remainderleft = false;    // the fraction goes on past the last bit written
    // The rows shown: all of them, or the first kHeadRows and the last
    // kTailRows, the rest left out.
    std::vector<DivisionRow> integerrows;
    std::vector<DoublingRow> fractionrows;
    std::size_t integersteps = 0, fractionsteps = 0; // rows in all
    std::size_t places = 0;                          // of the doubling rows' numbers

    // The fraction part p/q in lowest terms has q = 2^a × 5^b: its binary
    // expansion ends after a bits when b = 0; else a bits lead a repeating
    // block of 4 × 5^(b−1) bits.
    std::size_t preperiod = 0;    // a
    std::size_t fivepower = 0;    // b
    std::uint64_t period() const; // 0 when it ends, UINT64_MAX when too long to count
    // Whether the bits written hold the repeating block once.
    bool periodwritten() const;
    // The rows left out in the middle: steps - rows shown.
    std::size_t integeromitted() const { return integersteps - integerrows.size(); }
    std::size_t fractionomitted() const { return fractionsteps - fractionrows.size(); }
};

// |value| = digits × 10^-places (ASCII digits, no sign), expanded until the
// significant bits from the leading 1 reach `significant`, or the bits reach
// the place 2^-lowest, or the expansion ends; and further until a repeating
// block has been written out once when it and the bits before it number at
// most `periodshown`.
BinaryExpansion binaryexpansion(const std::string& digits, std::size_t places,
                                std::size_t significant, std::size_t lowest,
                                std::size_t periodshown);

} // namespace tessarin
