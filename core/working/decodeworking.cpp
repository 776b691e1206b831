#include "working/decodeworking.h"

#include "conversion/fieldvalues.h"
#include "details/valuetexts.h"
#include "numbers/primitives.h"
#include "reading/numberreader.h"
#include "rounding/rounding.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>

namespace tessarin {
namespace {

template <typename Format> PatternWorking pattern(std::uint64_t bits, Precision precision) {
    using Bits = typename Format::Bits;
    constexpr Shape shape = shapeof<Format>();
    const auto p = static_cast<Bits>(bits);
    PatternWorking w;
    w.precision = precision;
    w.bits = p;
    w.negative = (p & Format::kSignMask) != 0;
    w.field = Format::exponentfield(p);
    w.fraction = Format::fraction(p);
    const bool denormal = Format::isdenormalfield(static_cast<int>(w.field));
    if (Format::isspecialfield(static_cast<int>(w.field))) {
        w.kind = w.fraction == 0 ? PatternWorking::Kind::infinity : PatternWorking::Kind::nan;
        w.quiet = (p & Format::kQuietBit) != 0;
        w.output = w.kind == PatternWorking::Kind::nan ? u"NaN"
                   : w.negative                        ? u"-Infinity"
                                                       : u"+Infinity";
        return w;
    }
    w.kind = !denormal         ? PatternWorking::Kind::normal
             : w.fraction == 0 ? PatternWorking::Kind::zero
                               : PatternWorking::Kind::subnormal;
    w.exponent = denormal ? shape.smallestnormal : w.field - shape.bias;
    for (int k = 1; k <= shape.fractionbits; ++k)
        if (w.fraction >> (shape.fractionbits - k) & 1)
            w.powers.push_back(k);
    Dyadic value = formatvalue<Format>(p);
    if (value.significand != 0) {
        int zeros = std::countr_zero(value.significand);
        w.odd = value.significand >> zeros;
        w.power = value.power + zeros;
    }
    w.exact = exactdecimal(value);
    return w;
}

} // namespace

PatternWorking patternworking(std::uint64_t bits, Precision precision) {
    if (precision == Precision::single) {
        PatternWorking w = pattern<binary32>(bits, precision);
        Single single(static_cast<std::uint32_t>(w.bits));
        if (single.isfinite()) {
            DecodeOutcome decoded = decodesingle(
                BinaryFields{Text(single.digits().signbit()), Text(single.digits().exponentbits()),
                             Text(single.digits().fractionbits())});
            w.output = Text(decoded.output());
            if (!single.iszero()) {
                float back = tofloat(scandecimal(w.output));
                w.readsback = Single::of(back) == single;
                if (!w.readsback)
                    w.shortest = shortesttext(single);
            }
        }
        return w;
    }
    PatternWorking w = pattern<binary64>(bits, precision);
    if (w.kind != PatternWorking::Kind::infinity && w.kind != PatternWorking::Kind::nan) {
        std::array<char, 32> buffer{};
        auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                 std::bit_cast<double>(w.bits))
                       .ptr;
        w.output = Text(buffer.data(), end);
        if (!w.output.empty() && w.output[0] != u'-')
            w.output.insert(0, u"+");
    }
    return w;
}

std::optional<DecodeWorking> decodeworking(const BinaryFields& typed,
                                           const DecodeOutcome& outcome) {
    if (outcome.output().empty())
        return std::nullopt;
    if (outcome.single) {
        PatternWorking w = patternworking(outcome.single->bits(), Precision::single);
        w.output = Text(outcome.output());
        return w;
    }
    // The fields as they show: an invisible character is no bit.
    FieldsWorking w;
    w.fields = {visibletext(typed.signbit), visibletext(typed.exponentbits),
                visibletext(typed.fractionbits)};
    w.output = Text(outcome.output());
    for (char16_t c : w.fields.exponentbits)
        w.field = w.field << 1 | charval(c);
    w.denormal = binary32::isdenormalfield(w.field);
    w.special = binary32::isspecialfield(w.field);
    const Text& fraction = w.fields.fractionbits;
    for (std::size_t k = 0; k < fraction.size(); ++k)
        if (fraction[k] != u'0' && fraction[k] != u'1')
            w.odd.push_back({k + 1, fraction[k], charval(fraction[k])});
    // Read whole only where 十进制 reads it so: of a normal field it weighs the
    // characters past the integer part alone, and the whole may read as a
    // number beyond range ("601e70195713876").
    w.fractionzero = w.special && fractionvalue(fraction) == 0;
    double magnitude = 0;
    if (w.denormal)
        magnitude = fractionvalue(fraction) * powerof2(binary32::kSmallestNormalExponent);
    else if (!w.special)
        magnitude = normalmagnitude(fraction, w.field - binary32::kExponentBias);
    if (!w.special) {
        w.exact = exactdecimal(dyadicof(magnitude));
        w.exact.negative = w.fields.signbit == u"1";
        w.zerodivisor = magnitude == 0 && !w.denormal;
    }
    return w;
}

} // namespace tessarin
