#include "working/binaryexpansion.h"

#include "numbers/bignumber.h"
#include "numbers/decimaltext.h"

#include <algorithm>
#include <limits>

namespace tessarin {
namespace {

// The rows to show of `count`: all of them, or the first and last few with
// one "…" row between that says how many were left out.
template <typename Format> std::vector<Text> cutrows(std::size_t count, Format format) {
    std::vector<Text> rows;
    bool cut = count > kHeadRows + kTailRows + 1;
    for (std::size_t i = 0; i < count; ++i) {
        if (cut && i == kHeadRows) {
            rows.push_back(u"…（省略 " + number(count - kHeadRows - kTailRows) + u" 行）");
            i = count - kTailRows - 1;
            continue;
        }
        rows.push_back(format(i));
    }
    return rows;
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

Text decimalplaces(std::string digits, std::size_t places, std::size_t keep) {
    auto first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return u"0";
    digits.erase(0, first);
    auto last = digits.find_last_not_of('0');
    auto exponent =
        static_cast<std::int64_t>(digits.size() - 1 - last) - static_cast<std::int64_t>(places);
    digits.resize(last + 1);
    bool cut = digits.size() > keep;
    if (cut) {
        exponent += static_cast<std::int64_t>(digits.size() - keep);
        digits.resize(keep);
    }
    Text out = widen(alldigits(digits, exponent));
    if (!cut)
        return out;
    std::size_t at = std::min(out.find(u'E'), out.size()); // "…" goes before the power of ten
    Text marked(out, 0, at);
    marked.push_back(u'…');
    return marked.append(out, at);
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
    out.integerrows = cutrows(out.integersteps, [&](std::size_t i) {
        return widen(quotients[i].decimaldigits()) + u" ÷ 2 = " +
               widen(quotients[i + 1].decimaldigits()) + u" 余 " + Text(1, char16_t(bits[i]));
    });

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
    auto decimal = [&](BigNumber value) { return decimalplaces(value.decimaldigits(), places); };
    out.fractionrows = cutrows(out.fractionsteps, [&](std::size_t i) {
        BigNumber doubled = remainders[i];
        return decimal(remainders[i]) + u" × 2 = " + decimal(doubled.shiftleft(1)) + u"  → " +
               Text(1, char16_t(out.fractionbits[i]));
    });
    return out;
}

} // namespace tessarin
