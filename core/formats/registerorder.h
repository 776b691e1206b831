// The orders field devices put a value's bytes in, 16-bit registers at a
// time: a single's four bytes in two registers, a double's eight in four.
// The letters name the value's bytes, most significant first: the single
// 0x40490FDB has A = 40, B = 49, C = 0F, D = DB, the double
// 0x400921FB54442D18 has A = 40 ... H = 18.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace tessarin {

enum class RegisterOrder {
    bigendian,    // the high register first:         ABCD, ABCDEFGH
    wordswapped,  // the registers reversed:          CDAB, GHEFCDAB
    byteswapped,  // the bytes swapped in each one:   BADC, BADCFEHG
    littleendian, // both, as memory holds it:        DCBA, HGFEDCBA
};

inline constexpr std::array<RegisterOrder, 4> allregisterorders{
    RegisterOrder::bigendian, RegisterOrder::wordswapped, RegisterOrder::byteswapped,
    RegisterOrder::littleendian};

// The value's bytes in `order`, read as a number written most significant
// first: what the registers hold, the first register highest. Each order is
// its own inverse, so the same call puts registers read in `order` back.
//   (0x40490FDB, byteswapped)          -> 0x4940DB0F
//   (0x400921FB54442D18, wordswapped)  -> 0x2D18544421FB4009
template <typename Bits> constexpr Bits arranged(Bits bits, RegisterOrder order) {
    static_assert(std::is_unsigned_v<Bits> && sizeof(Bits) % 2 == 0, "registers of 16 bits");
    constexpr int bytes = sizeof(Bits);
    auto byteat = [](Bits v, int i) { return Bits(v >> (8 * (bytes - 1 - i)) & 0xFF); };
    // Byte i of the result is byte from(i) of `bits`, counting from the most significant.
    auto permuted = [&](auto from) {
        Bits out = 0;
        for (int i = 0; i < bytes; ++i)
            out = Bits(out << 8 | byteat(bits, from(i)));
        return out;
    };
    switch (order) {
    case RegisterOrder::bigendian:
        return bits;
    case RegisterOrder::wordswapped:
        return permuted([](int i) { return bytes - 2 - (i & ~1) + (i & 1); });
    case RegisterOrder::byteswapped:
        return permuted([](int i) { return i ^ 1; });
    case RegisterOrder::littleendian:
        return permuted([](int i) { return bytes - 1 - i; });
    }
    return bits;
}

// The order's name, its letters as the registers hold the bytes, for a value
// of `bytes` bytes (4, a single; 8, a double): "CDAB", "GHEFCDAB".
constexpr std::u16string_view ordername(RegisterOrder order, int bytes) {
    constexpr std::u16string_view singles[] = {u"ABCD", u"CDAB", u"BADC", u"DCBA"};
    constexpr std::u16string_view doubles[] = {u"ABCDEFGH", u"GHEFCDAB", u"BADCFEHG", u"HGFEDCBA"};
    return (bytes == 8 ? doubles : singles)[static_cast<int>(order)];
}

static_assert(arranged(0x40490FDBu, RegisterOrder::wordswapped) == 0x0FDB4049);
static_assert(arranged(0x40490FDBu, RegisterOrder::byteswapped) == 0x4940DB0F);
static_assert(arranged(0x40490FDBu, RegisterOrder::littleendian) == 0xDB0F4940);
static_assert(arranged(std::uint64_t{0x400921FB54442D18}, RegisterOrder::wordswapped) ==
              0x2D18544421FB4009);
static_assert(arranged(std::uint64_t{0x400921FB54442D18}, RegisterOrder::byteswapped) ==
              0x0940FB214454182D);
static_assert(arranged(std::uint64_t{0x400921FB54442D18}, RegisterOrder::littleendian) ==
              0x182D4454FB210940);

} // namespace tessarin
