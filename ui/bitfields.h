// The three bit fields (Text4 to Text6) read as one pattern and written as the
// user would edit them: each changed field one undoable edit, so Ctrl+Z in
// that field brings its text back.
#pragma once

#include "single.h"

#include <array>
#include <optional>

class QLineEdit;

// The sign-bit, exponent-bits and fraction-bits fields, in that order.
using BitFields = std::array<QLineEdit*, 3>;

// The pattern the fields hold: exactly 1, 8 and 23 binary digits, ASCII or
// full-width; nothing otherwise.
std::optional<tessarin::Single> readsingle(const BitFields& fields);

// Replaces the text of each field whose digits differ from `single`'s.
void writesingle(const BitFields& fields, tessarin::Single single);

// Where bit `bit` (31, the sign, down to 0, the last fraction bit) is written.
struct BitPlace {
    int field;    // index into BitFields
    int position; // character within that field's text
};
constexpr BitPlace placeofbit(int bit) {
    constexpr int fractionbits = tessarin::binary32::kFractionBits;
    if (bit >= fractionbits + tessarin::binary32::kExponentBits)
        return {0, 0};
    if (bit >= fractionbits)
        return {1, fractionbits + tessarin::binary32::kExponentBits - 1 - bit};
    return {2, fractionbits - 1 - bit};
}

// Flips bit `bit` of a complete pattern, an edit of that one field; returns
// false, changing nothing, when the fields hold no complete pattern.
bool flipbit(const BitFields& fields, int bit);
