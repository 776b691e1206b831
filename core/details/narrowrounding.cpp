#include "details/narrowrounding.h"

#include "text/hexdigits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace tessarin {
namespace {

Text widen(std::string_view ascii) {
    return Text(ascii.begin(), ascii.end());
}

template <typename Format>
NarrowValue narrowvalue(typename Format::Bits pattern, const Exceptions& raised) {
    NarrowValue out;
    out.bits = pattern;
    out.raised = raised;
    out.hex = hexnumber(Format::inword(pattern), Format::kWordBits / 4);
    bool negative = (pattern & Format::kSignMask) != 0;
    if (Format::isnan(pattern)) {
        out.value = u"NaN";
    } else if (Format::isinfinite(pattern)) {
        out.value = negative ? u"-Infinity" : u"+Infinity";
    } else if constexpr (std::is_same_v<Format, binary64>) {
        std::array<char, 32> buffer{};
        auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                 std::bit_cast<double>(pattern))
                       .ptr;
        out.value =
            widen(std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())));
    } else {
        out.value = decimaltext(formatvalue<Format>(pattern));
    }
    return out;
}

// The rounding of a value that may stand for one no finite text holds: then
// inexact whenever it is nonzero, and so underflowing whenever it is tiny.
template <typename Format>
RoundingDecision<Format> roundtyped(const Rational& value, bool approximate, Overflow overflow) {
    RoundingDecision<Format> r = roundexact<Format>(value, Direction::nearesteven, overflow);
    if (approximate && !value.numerator.iszero()) {
        r.raised.inexact = true;
        r.raised.underflow = r.tiny;
    }
    return r;
}
template <typename Format>
NarrowValue rounded(const Rational& value, bool approximate, Overflow overflow) {
    RoundingDecision<Format> r = roundtyped<Format>(value, approximate, overflow);
    return narrowvalue<Format>(r.bits, r.raised);
}
template <typename Format> NarrowValue rounded(const Rational& value, bool approximate) {
    return rounded<Format>(value, approximate, Overflow::standard);
}

// A single's infinity or NaN in Format: infinity stays infinite (or, where the
// format has none, becomes the largest finite value saturating, NaN not, an
// overflow like any value past the largest); NaN stays NaN, quiet, with the
// sign and the payload's leading bits.
template <typename Format> NarrowValue special(Single value, Overflow overflow) {
    using Bits = typename Format::Bits;
    Bits sign = value.negative() ? Format::kSignMask : Bits(0);
    Exceptions raised;
    if (value.isinfinite()) {
        if constexpr (Format::kHasInfinity)
            return narrowvalue<Format>(sign | Format::kPositiveInfinity, raised);
        raised.overflow = raised.inexact = true; // the value changed: never exact
        return narrowvalue<Format>(
            sign | (overflow == Overflow::saturate ? Format::kLargestFinite : Format::kNaN),
            raised);
    }
    raised.invalid = (value.fraction() & binary32::kQuietBit) == 0;
    if constexpr (!Format::kHasInfinity) {
        return narrowvalue<Format>(sign | Format::kNaN, raised);
    } else {
        constexpr int kShift = Format::kFractionBits - binary32::kFractionBits;
        std::uint64_t payload = value.fraction();
        if constexpr (kShift >= 0)
            payload <<= kShift;
        else
            payload >>= -kShift;
        return narrowvalue<Format>(
            sign | Format::kExponentMask | Format::kQuietBit | static_cast<Bits>(payload), raised);
    }
}
template <typename Format> NarrowValue special(Single value) {
    return special<Format>(value, Overflow::standard);
}

} // namespace

NarrowRoundings narrowroundings(const Rational& typed, bool approximate) {
    NarrowRoundings out;
    out.doubleprecision = rounded<binary64>(typed, approximate);
    out.half = rounded<binary16>(typed, approximate);
    out.bfloat16 = rounded<bfloat16>(typed, approximate);
    out.tf32 = rounded<tf32>(typed, approximate);
    out.e5m2 = rounded<e5m2>(typed, approximate);
    out.e4m3 = rounded<e4m3>(typed, approximate, Overflow::saturate);
    NarrowValue nonsaturating = rounded<e4m3>(typed, approximate, Overflow::standard);
    if (nonsaturating.bits != out.e4m3.bits)
        out.e4m3nonsaturating = nonsaturating;
    return out;
}

NarrowRoundings narrowroundings(Single value) {
    if (value.isfinite()) {
        NarrowRoundings out = narrowroundings(rationalof(formatvalue<binary32>(value.bits())));
        out.fromsingle = true;
        return out;
    }
    NarrowRoundings out;
    out.fromsingle = true;
    out.doubleprecision = special<binary64>(value);
    out.half = special<binary16>(value);
    out.bfloat16 = special<bfloat16>(value);
    out.tf32 = special<tf32>(value);
    out.e5m2 = special<e5m2>(value);
    out.e4m3 = special<e4m3>(value, Overflow::saturate);
    NarrowValue nonsaturating = special<e4m3>(value, Overflow::standard);
    if (nonsaturating.bits != out.e4m3.bits)
        out.e4m3nonsaturating = nonsaturating;
    return out;
}

NarrowRoundings narrowroundings(const TypedNumber& typed) {
    return narrowroundings(exactrational(typed), typed.fractionalpower);
}

TypedRoundings typedroundings(const TypedNumber& typed) {
    Rational value = exactrational(typed);
    RoundingDecision<binary32> single =
        roundtyped<binary32>(value, typed.fractionalpower, Overflow::standard);
    return {single.bits, single.raised, narrowroundings(value, typed.fractionalpower)};
}

} // namespace tessarin
