// Whole numbers of up to 128 bits, as the arithmetic unit holds them: a
// double's 106-bit significand product, and the bits of its quotient.
#pragma once

#include "numbers/bignumber.h"

#include <bit>
#include <cstdint>

namespace tessarin {

__extension__ typedef unsigned __int128 Wide;

// The places up to the leading 1: 0 for 0.
constexpr int bitwidth(std::uint64_t value) {
    return static_cast<int>(std::bit_width(value));
}
constexpr int bitwidth(Wide value) {
    auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? 64 + bitwidth(high) : bitwidth(static_cast<std::uint64_t>(value));
}

// Bit `place` of the value, 0 the lowest; 0 outside the 128.
constexpr bool bitat(Wide value, int place) {
    return place >= 0 && place < 128 && ((value >> place) & 1) != 0;
}

// A value cut after its last `places` bits, as a shifter with guard, round and
// sticky bits leaves it: the bits kept, the first two dropped and whether any
// 1 lies further on. No places (or fewer than none: a shift the other way)
// keeps it whole.
struct Cut {
    Wide kept = 0;
    bool guard = false, round = false, sticky = false;
    friend bool operator==(const Cut&, const Cut&) = default;
};
constexpr Cut cut(Wide value, int places) {
    if (places <= 0)
        return {places <= -128 ? 0 : value << -places, false, false, false};
    Cut out;
    out.kept = places >= 128 ? 0 : value >> places;
    out.guard = bitat(value, places - 1);
    out.round = bitat(value, places - 2);
    int below = places - 2; // the bits under the round bit
    out.sticky = below > 0 && (below >= 128 ? value != 0 : (value & ((Wide(1) << below) - 1)) != 0);
    return out;
}

inline BigNumber bignumber(Wide value) {
    BigNumber out(static_cast<std::uint64_t>(value >> 64));
    out.shiftleft(32).add(static_cast<std::uint32_t>(value >> 32));
    out.shiftleft(32).add(static_cast<std::uint32_t>(value));
    return out;
}

} // namespace tessarin
