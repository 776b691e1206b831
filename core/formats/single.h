// A single-precision pattern as a value: 32 bits that answer every question
// about themselves. Nothing else takes a single apart, and nothing passes a
// pattern around as text to be read back.
#pragma once

#include "formats/singleformat.h"
#include "text/characters.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tessarin {

using SingleKind = FloatKind;

class Single {
public:
    constexpr explicit Single(std::uint32_t bits) noexcept : pattern(bits) {}
    static Single of(float value) noexcept { return Single(std::bit_cast<std::uint32_t>(value)); }

    // From the bit fields' texts when they hold exactly 1, 8 and 23 binary
    // digits, invisible characters aside: the sign bit an ASCII "0" or "1",
    // as the decoder asks, the others ASCII or full-width; nothing for any
    // other texts.
    //   "0", "10000000", "10010010000111111010000"  ->  0x40490FD0
    //   "0", "１００００００", ...                  ->  the same
    //   "０", "10000000", ...  (full-width sign)     ->  nothing
    //   "0", "1000000", ...  (seven digits)          ->  nothing
    static constexpr std::optional<Single> fromfields(std::u16string_view signbit,
                                                      std::u16string_view exponentbits,
                                                      std::u16string_view fractionbits) noexcept;

    constexpr std::uint32_t bits() const noexcept { return pattern; }
    float value() const noexcept { return std::bit_cast<float>(pattern); }

    constexpr bool negative() const noexcept { return (pattern & binary32::kSignMask) != 0; }
    constexpr int exponentfield() const noexcept { return binary32::exponentfield(pattern); }
    constexpr std::uint32_t fraction() const noexcept { return binary32::fraction(pattern); }

    constexpr SingleKind kind() const noexcept;
    constexpr bool isfinite() const noexcept { return !binary32::isspecialfield(exponentfield()); }
    constexpr bool isnan() const noexcept { return binary32::isnan(pattern); }
    constexpr bool isinfinite() const noexcept { return binary32::isinfinite(pattern); }
    constexpr bool iszero() const noexcept { return (pattern & ~binary32::kSignMask) == 0; }

    // |value| = significand × 2^power, for a finite single; the significand
    // carries the hidden bit of a normal one.
    constexpr std::uint32_t significand() const noexcept {
        return binary32::isdenormalfield(exponentfield()) ? fraction()
                                                          : fraction() | binary32::kHiddenBit;
    }
    constexpr int power() const noexcept {
        int field = exponentfield();
        return (binary32::isdenormalfield(field) ? binary32::kSmallestNormalExponent
                                                 : field - binary32::kExponentBias) -
               binary32::kFractionBits;
    }

    // A NaN's first fraction bit says whether it is quiet (set) or signalling.
    constexpr bool isquietnan() const noexcept {
        return isnan() && (pattern & binary32::kQuietBit) != 0;
    }
    constexpr bool issignallingnan() const noexcept { return isnan() && !isquietnan(); }

    // At a binade's first single (fraction 0, exponent field 2 or more) the
    // single below is half as far away as the one above, so the lower bound
    // of its rounding interval is the closer one.
    constexpr bool lowerboundaryiscloser() const noexcept {
        return fraction() == 0 && exponentfield() > 1;
    }

    // IEEE 754 nextUp and nextDown: the next single above or below. Up from
    // either zero is the smallest positive subnormal, up from the largest
    // finite single is +Infinity; nothing lies above +Infinity or below
    // -Infinity, and NaN does not step.
    constexpr std::optional<Single> nextup() const noexcept;
    constexpr std::optional<Single> nextdown() const noexcept;

    // The 32 binary digits, sign bit first, and the three field texts cut from them.
    struct Digits {
        std::array<char16_t, binary32::kBits> all;

        constexpr std::u16string_view text() const noexcept { return {all.data(), all.size()}; }
        constexpr std::u16string_view signbit() const noexcept { return text().substr(0, 1); }
        constexpr std::u16string_view exponentbits() const noexcept {
            return text().substr(1, binary32::kExponentBits);
        }
        constexpr std::u16string_view fractionbits() const noexcept {
            return text().substr(1 + binary32::kExponentBits);
        }
    };
    constexpr Digits digits() const noexcept {
        Digits d{};
        for (std::size_t i = 0; i < d.all.size(); ++i)
            d.all[i] = static_cast<char16_t>(u'0' + (pattern >> (d.all.size() - 1 - i) & 1u));
        return d;
    }

    friend constexpr bool operator==(Single, Single) = default;

private:
    std::uint32_t pattern;
};

constexpr SingleKind Single::kind() const noexcept {
    return binary32::kind(pattern);
}

constexpr std::optional<Single> Single::fromfields(std::u16string_view signbit,
                                                   std::u16string_view exponentbits,
                                                   std::u16string_view fractionbits) noexcept {
    constexpr int lengths[] = {1, binary32::kExponentBits, binary32::kFractionBits};
    std::u16string_view fields[] = {signbit, exponentbits, fractionbits};
    std::uint32_t bits = 0;
    // What the fields almost always hold, ASCII digits of the right lengths,
    // in one loop without a branch on the (unpredictable) bits.
    if (signbit.size() == 1 && exponentbits.size() == binary32::kExponentBits &&
        fractionbits.size() == binary32::kFractionBits) {
        bool binary = true;
        for (std::u16string_view field : fields)
            for (char16_t c : field) {
                binary &= (c | 1u) == u'1'; // '0' or '1' and nothing else
                bits = bits << 1 | (c & 1u);
            }
        if (binary)
            return Single(bits);
        bits = 0;
    }
    for (std::size_t k = 0; k < 3; ++k) {
        int count = 0;
        for (char16_t c : fields[k]) {
            if (isinvisible(c)) // the fields as they show
                continue;
            if (k > 0) // the sign bit is "0" or "1" exactly
                c = halfwidth(c);
            if (c != u'0' && c != u'1')
                return std::nullopt;
            bits = bits << 1 | static_cast<std::uint32_t>(c - u'0');
            ++count;
        }
        if (count != lengths[k])
            return std::nullopt;
    }
    return Single(bits);
}

// On the magnitude's pattern the order of singles is the order of integers,
// so a step is one unit up or down there, crossing zero by the sign.
constexpr std::optional<Single> Single::nextup() const noexcept {
    if (isnan() || pattern == binary32::kPositiveInfinity)
        return std::nullopt;
    if (iszero())
        return Single(1);
    return Single(negative() ? pattern - 1 : pattern + 1);
}

constexpr std::optional<Single> Single::nextdown() const noexcept {
    if (isnan() || pattern == (binary32::kSignMask | binary32::kPositiveInfinity))
        return std::nullopt;
    if (iszero())
        return Single(binary32::kSignMask | 1);
    return Single(negative() ? pattern + 1 : pattern - 1);
}

} // namespace tessarin
