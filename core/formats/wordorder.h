// The four orders field devices put a 32-bit value's bytes in, two 16-bit
// registers at a time. A, B, C, D are the pattern's bytes, most significant
// first: 0x40490FDB has A = 40, B = 49, C = 0F, D = DB.
#pragma once

#include <array>
#include <cstdint>

namespace tessarin {

enum class WordOrder {
    abcd, // big-endian, the high word first: 0x4049 0x0FDB
    cdab, // word-swapped, the low word first: 0x0FDB 0x4049
    badc, // byte-swapped within each word: 0x4940 0xDB0F
    dcba, // little-endian, as memory holds it: 0xDB0F 0x4940
};

inline constexpr std::array<WordOrder, 4> allwordorders{WordOrder::abcd, WordOrder::cdab,
                                                        WordOrder::badc, WordOrder::dcba};

// The pattern's bytes in `order`, read as a number written most significant
// first: what the two registers hold, high register first. Each order is its
// own inverse, so the same call puts registers read in `order` back.
//   (0x40490FDB, badc) -> 0x4940DB0F
constexpr std::uint32_t arranged(std::uint32_t bits, WordOrder order) {
    auto swapbytes = [](std::uint32_t v) { return (v >> 8 & 0x00FF00FF) | (v << 8 & 0xFF00FF00); };
    auto swapwords = [](std::uint32_t v) { return v >> 16 | v << 16; };
    switch (order) {
    case WordOrder::abcd:
        return bits;
    case WordOrder::cdab:
        return swapwords(bits);
    case WordOrder::badc:
        return swapbytes(bits);
    case WordOrder::dcba:
        return swapwords(swapbytes(bits));
    }
    return bits;
}

static_assert(arranged(0x40490FDB, WordOrder::cdab) == 0x0FDB4049);
static_assert(arranged(0x40490FDB, WordOrder::badc) == 0x4940DB0F);
static_assert(arranged(0x40490FDB, WordOrder::dcba) == 0xDB0F4940);

} // namespace tessarin
