#include "working/binaryexpansion.h"

#include "numbers/bignumber.h"

#include <algorithm>
#include <limits>

namespace tessarin {
namespace {

// Whether row i of `count` is shown: all of them, or the first and last few.
bool shown(std::size_t i, std::size_t count) {
    return count <= kHeadRows + kTailRows + 1 || i < kHeadRows || i >= count - kTailRows;
}

// How often `factor` divides `value`, up to `most` times.
std::size_t multiplicity(BigNumber value, std::uint32_t factor, std::size_t most) {
    std::size_t n = 0;
    for (; n < most && !value.iszero(); ++n) {
        BigNumber quotient = value;
        if (quotient.divide(factor) != 0)
            break;
        value = quotient;
    }
    return n;
}

} // namespace

std::uint64_t BinaryExpansion::period() const {
    if (fivepower == 0)
        return 0;
    if (fivepower > 27)
        return std::numeric_limits<std::uint64_t>::max();
    std::uint64_t length = 4;
    for (std::size_t i = 1; i < fivepower; ++i)
        length *= 5;
    return length;
}

bool BinaryExpansion::periodwritten() const {
    std::uint64_t length = period();
    return length != 0 && length <= fractionbits.size() &&
           preperiod <= fractionbits.size() - length;
}

BinaryExpansion binaryexpansion(const std::string& digits, std::size_t places,
                                std::size_t significant, std::size_t lowest,
                                std::size_t periodshown) {
    BinaryExpansion out;
    std::size_t split = digits.size() > places ? digits.size() - places : 0;

    // The integer part: each division by 2 leaves the next bit up.
    BigNumber whole = BigNumber::fromdigits(std::string_view(digits).substr(0, split));
    std::vector<BigNumber> quotients{whole};
    std::string bits;
    while (!whole.iszero()) {
        bits += static_cast<char>('0' + whole.divide(2));
        quotients.push_back(whole);
    }
    out.integersteps = bits.size();
    if (!bits.empty())
        out.integerbits.assign(bits.rbegin(), bits.rend());
    for (std::size_t i = 0; i < out.integersteps; ++i)
        if (shown(i, out.integersteps))
            out.integerrows.push_back(
                {quotients[i].decimaldigits(), quotients[i + 1].decimaldigits(), bits[i]});

    // The fraction part r / 10^places: each doubling moves the next bit
    // before the point.
    std::string fractiondigits = digits.substr(split);
    BigNumber rest = BigNumber::fromdigits(fractiondigits);
    if (!rest.iszero()) {
        out.preperiod = places - multiplicity(rest, 2, places);
        out.fivepower = places - multiplicity(rest, 5, places);
    }
    std::uint64_t period = out.period();
    std::size_t periodend =
        period != 0 && period <= periodshown && out.preperiod + period <= periodshown
            ? out.preperiod + static_cast<std::size_t>(period)
            : 0;
    BigNumber unit = BigNumber(1).multiplypowerof10(places);
    std::vector<BigNumber> remainders{rest};
    std::size_t counted = out.integersteps; // significant bits so far
    while (!rest.iszero() && ((counted < significant && out.fractionbits.size() < lowest) ||
                              out.fractionbits.size() < periodend)) {
        rest.shiftleft(1);
        bool one = compare(rest, unit) >= 0;
        if (one)
            rest = distance(rest, unit);
        out.fractionbits += one ? '1' : '0';
        counted += counted > 0 || one;
        remainders.push_back(rest);
    }
    out.remainderleft = !rest.iszero();
    out.fractionsteps = out.fractionbits.size();
    out.places = places;
    for (std::size_t i = 0; i < out.fractionsteps; ++i) {
        if (!shown(i, out.fractionsteps))
            continue;
        BigNumber doubled = remainders[i];
        doubled.shiftleft(1);
        out.fractionrows.push_back(
            {remainders[i].decimaldigits(), doubled.decimaldigits(), out.fractionbits[i]});
    }
    return out;
}

} // namespace tessarin
