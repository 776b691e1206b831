#include "arithmetic/operand.h"

#include "arithmetic/wide.h"

#include "reading/numberreader.h"
#include "rounding/rational.h"
#include "rounding/rounding.h"
#include "text/characters.h"

#include <algorithm>
#include <bit>

namespace tessarin {
namespace {

template <typename Format> Operand takeapart(std::uint64_t bits) {
    Operand out;
    out.precision = std::is_same_v<Format, binary32> ? Precision::single : Precision::double_;
    out.bits = bits;
    auto pattern = static_cast<typename Format::Bits>(bits);
    out.negative = (pattern & Format::kSignMask) != 0;
    out.exponentfield = Format::exponentfield(pattern);
    out.fraction = Format::fraction(pattern);
    if (Format::isspecialfield(out.exponentfield)) {
        out.kind = out.fraction == 0                         ? OperandKind::infinity
                   : (out.fraction & Format::kQuietBit) != 0 ? OperandKind::quietnan
                                                             : OperandKind::signallingnan;
        return out;
    }
    bool denormal = Format::isdenormalfield(out.exponentfield);
    out.exponent =
        denormal ? Format::kSmallestNormalExponent : out.exponentfield - Format::kExponentBias;
    out.significand = denormal ? out.fraction : out.fraction | Format::kHiddenBit;
    out.kind = !denormal           ? OperandKind::normal
               : out.fraction != 0 ? OperandKind::subnormal
                                   : OperandKind::zero;
    if (out.kind == OperandKind::subnormal)
        out.leadingzeros = Format::kFractionBits + 1 - bitwidth(out.significand);
    out.value =
        exactdecimal(Dyadic{out.negative, out.significand, out.exponent - Format::kFractionBits});
    return out;
}

// Hex digits with a trailing H: the pattern, or why not. Blanks may stand
// between the digits; full-width forms read as ASCII.
template <typename Format> OperandReading machinenumber(std::u16string_view text) {
    constexpr int kDigits = Format::kBits / 4;
    constexpr const Message& wrong =
        std::is_same_v<Format, binary32> ? msgMachineNumberSingle : msgMachineNumberDouble;
    std::uint64_t bits = 0;
    int digits = 0;
    for (char16_t c : text.substr(0, text.size() - 1)) {
        if (isblank(c))
            continue;
        int value = hexdigitvalue(halfwidth(c));
        if (value < 0 || ++digits > kDigits)
            return {std::nullopt, wrong};
        bits = bits << 4 | static_cast<std::uint64_t>(value);
    }
    if (digits != kDigits)
        return {std::nullopt, wrong};
    OperandReading out{takeapart<Format>(bits), std::nullopt};
    out.operand->machinenumber = true;
    out.operand->typed = Text(text);
    return out;
}

template <typename Format> OperandReading readin(const Text& text) {
    Text shown = visibletext(text);
    auto first = std::find_if_not(shown.begin(), shown.end(), isblank);
    auto last = std::find_if_not(shown.rbegin(), shown.rend(), isblank).base();
    if (first >= last)
        return {std::nullopt, msgOperandEmpty};
    std::u16string_view trimmed(&*first, static_cast<std::size_t>(last - first));
    if (char16_t end = halfwidth(trimmed.back()); end == u'H' || end == u'h')
        return machinenumber<Format>(trimmed);

    std::optional<DecimalNumber> number = readwholedecimal(Text(trimmed));
    if (!number)
        return {std::nullopt, msgOperandNotNumber};
    TypedNumber typed;
    typed.exact = *number;
    RoundingDecision<Format> decision = roundexact<Format>(exactrational(typed));
    if (decision.raised.overflow)
        return {std::nullopt,
                std::is_same_v<Format, binary32> ? msgOperandBeyondSingle : msgOperandBeyondDouble};
    OperandReading out{takeapart<Format>(decision.bits), std::nullopt};
    out.operand->rounded = decision.raised.inexact;
    out.operand->typed = Text(trimmed);
    return out;
}

} // namespace

Operand operandof(std::uint64_t bits, Precision precision) {
    return precision == Precision::single ? takeapart<binary32>(bits) : takeapart<binary64>(bits);
}

OperandReading readoperand(const Text& text, Precision precision) {
    return precision == Precision::single ? readin<binary32>(text) : readin<binary64>(text);
}

} // namespace tessarin
