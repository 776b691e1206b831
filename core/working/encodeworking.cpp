#include "working/encodeworking.h"

#include "rounding/rational.h"

#include <bit>
#include <cmath>

namespace tessarin {
namespace {

// Rows beyond which a recurring block is not written out once.
constexpr std::size_t kPeriodShown = 64;

// The value exactly as decimal digits × 10^-places.
struct Scaled {
    std::string digits;
    std::size_t places = 0;
};
Scaled scaled(const ExactDecimal& value) {
    if (value.exponent >= 0)
        return {std::string(value.digits).append(static_cast<std::size_t>(value.exponent), '0'), 0};
    return {value.digits, static_cast<std::size_t>(-value.exponent)};
}

ExactDecimal exactof(const DecimalNumber& number) {
    ExactDecimal out{number.negative, std::string(number.digits.begin(), number.digits.end()),
                     number.exponent};
    auto last = out.digits.find_last_not_of('0');
    if (last == std::string::npos)
        return {number.negative, {}, 0};
    out.exponent += static_cast<std::int64_t>(out.digits.size() - 1 - last);
    out.digits.resize(last + 1);
    return out;
}

// n low bits of `value`, most significant first.
std::string bitsof(std::uint64_t value, int n) {
    std::string out(static_cast<std::size_t>(std::max(n, 0)), '0');
    for (int i = 0; i < n; ++i)
        if (value >> i & 1)
            out[static_cast<std::size_t>(n - 1 - i)] = '1';
    return out;
}

// Where |value| lies between kept × 2^last and (kept + 1) × 2^last, from 0
// to 1: the remainder of the division the rounding made, to 24 bits.
double between(const Rational& value, std::int64_t last, std::uint64_t kept) {
    BigNumber rest = value.numerator, unit = value.denominator;
    if (last < 0)
        rest.shiftleft(static_cast<std::size_t>(-last));
    else
        unit.shiftleft(static_cast<std::size_t>(last));
    for (int bit = 64; bit-- > 0;) {
        if (kept >> bit & 1) {
            BigNumber step = unit;
            step.shiftleft(static_cast<std::size_t>(bit));
            rest = distance(rest, step);
        }
    }
    double position = 0, weight = 0.5;
    for (int bit = 0; bit < 24 && !rest.iszero(); ++bit, weight /= 2) {
        rest.shiftleft(1);
        if (compare(rest, unit) >= 0) {
            rest = distance(rest, unit);
            position += weight;
        }
    }
    return position;
}

ReadRecord readrecord(const TypedNumber& typed) {
    ReadRecord read;
    read.number = exactof(typed.exact);
    read.notation = typed.notation;
    read.negativesign = typed.negativesign;
    read.negativemantissa = typed.exact.negative != typed.negativesign;
    read.digitscut = typed.exact.digits.size() > kKeptDigits;
    read.fractionalpower = typed.fractionalpower;
    read.power = typed.power;
    if (typed.fractionalpower) {
        // The mantissa as read: the sign field's sign taken off again.
        read.number.negative = read.negativemantissa;
        read.doublefinite = std::isfinite(typed.scaled);
        if (read.doublefinite) {
            read.doublevalue = exactdecimal(dyadicof(typed.scaled));
        }
    }
    return read;
}

template <typename Format>
EncodeWorking working(const TypedNumber& typed, Precision precision, Direction direction) {
    constexpr Shape shape = shapeof<Format>();
    EncodeWorking w;
    w.precision = precision;
    w.direction = direction;
    w.read = readrecord(typed);
    w.result.precision = precision;

    if (typed.fractionalpower && !std::isfinite(typed.scaled)) {
        w.path = EncodeWorking::Path::infinite;
        w.negative = w.result.negative = std::signbit(typed.scaled);
        w.result.finite = false;
        w.result.bits = (w.negative ? Format::kSignMask : 0) | Format::kPositiveInfinity;
        w.result.raised.overflow = w.result.raised.inexact = true;
        return w;
    }
    Rational value = exactrational(typed);
    if (typed.fractionalpower)
        value.negative = std::signbit(typed.scaled);
    w.negative = w.result.negative = value.negative;
    RoundingDecision<Format> d = roundexact<Format>(value, direction);
    w.result.bits = d.bits;
    w.result.raised = d.raised;
    w.result.tiny = d.tiny;
    if (typed.fractionalpower && !d.zero) { // the double already stood for an irrational number
        w.result.raised.inexact = true;
        w.result.raised.underflow = d.tiny;
    }
    if (d.zero) {
        w.path = EncodeWorking::Path::zero;
        w.result.stored = {value.negative, {}, 0};
        w.result.error = roundingerror(typed, Dyadic{value.negative, 0, 0});
        return w;
    }

    // 2. The expansion, where it is short enough to write: from just past the
    // largest binade down to just below the smallest subnormal.
    if (d.binade <= shape.largest + 1 && d.binade >= shape.smallest - 2) {
        Scaled s = scaled(typed.fractionalpower ? w.read.doublevalue : exactof(typed.exact));
        w.expansion =
            binaryexpansion(s.digits, s.places, static_cast<std::size_t>(shape.fractionbits) + 3,
                            static_cast<std::size_t>(-shape.smallest + 2), kPeriodShown);
    }

    // 3. Normalised, from the decision's kept bits.
    NormalRecord normal;
    normal.exponent = d.binade;
    normal.belownormal = d.belownormal();
    normal.kept = bitsof(d.kept, shape.fractionbits);
    normal.dropped = {d.guard ? '1' : '0', d.round ? '1' : '0'};
    normal.sticky = d.sticky;
    if (w.expansion && w.expansion->integerbits == "0")
        normal.leadingzeros = w.expansion->fractionbits.find('1');
    w.normal = normal;

    // 4. The rounding.
    RoundingRecord r;
    r.direction = direction;
    r.guard = d.guard;
    r.round = d.round;
    r.sticky = d.sticky;
    r.exact = d.exact();
    r.lastodd = d.kept % 2 == 1;
    r.tie = d.guard && !d.round && !d.sticky;
    r.roundup = d.roundup;
    r.jammed = d.jammed;
    r.carry = d.carry;
    std::uint64_t rounded = d.jammed ? d.kept | 1 : d.kept + d.roundup;
    r.rounded = bitsof(rounded, shape.fractionbits);
    auto last = static_cast<int>(d.lastplace);
    r.lower = {false, d.kept, last};
    r.upper = {false, d.kept + 1, last};
    r.tolower = rounded == d.kept;
    r.position = between(value, d.lastplace, d.kept);
    w.rounding = r;

    // 5. The exponent field, after rounding.
    ExponentRecord e;
    e.exponent = d.binade + (d.carry ? 1 : 0);
    e.overflow = d.raised.overflow;
    if (e.overflow) {
        e.field = (std::int64_t(1) << shape.exponentbits) - 1;
    } else {
        e.field = Format::exponentfield(d.bits);
        e.subnormal = e.field == 0;
        e.carriedtonormal = d.belownormal() && e.field != 0;
        if (e.subnormal)
            e.exponent = shape.smallestnormal;
    }
    w.exponent = e;

    // 6. The result.
    w.result.finite = Format::isfinite(d.bits);
    if (w.result.finite) {
        Dyadic stored = formatvalue<Format>(d.bits);
        w.result.stored = exactdecimal(stored);
        w.result.error = roundingerror(typed, stored);
    }
    return w;
}

} // namespace

EncodeWorking encodeworking(const TypedNumber& typed, Precision precision, Direction direction) {
    return precision == Precision::single ? working<binary32>(typed, precision, direction)
                                          : working<binary64>(typed, precision, direction);
}

std::optional<EncodeWorking> encodeworking(const EncodeOutcome& outcome, Precision precision,
                                           Direction direction) {
    if (outcome.message) {
        if (*outcome.message != msgUnknown)
            return std::nullopt;
        // A failure that is no overflow of a value read has no working.
        if (!encodeworking(outcome.typed).result.raised.overflow)
            return std::nullopt;
    }
    return encodeworking(outcome.typed, precision, direction);
}

} // namespace tessarin
