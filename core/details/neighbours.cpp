#include "details/neighbours.h"

#include "details/valuetexts.h"

namespace tessarin {
namespace {

Text steptext(Single value) {
    if (value.isinfinite())
        return value.negative() ? u"-Infinity" : u"+Infinity";
    return shortesttext(value);
}

// 2^k divides out of a bound's numerator, so its value reads plainly.
Dyadic reduced(Dyadic value) {
    while (value.significand != 0 && value.significand % 2 == 0) {
        value.significand /= 2;
        ++value.power;
    }
    return value;
}

IntervalBound bound(bool negative, std::uint64_t quarters, int power, bool included) {
    Dyadic value = reduced({negative, quarters, power - 2});
    return {value, decimaltext(value), included};
}

} // namespace

std::optional<Neighbours> neighbours(Single value) {
    if (!value.isfinite())
        return std::nullopt;
    // A finite single always has both steps.
    Single previous = *value.nextdown(), next = *value.nextup();
    return Neighbours{previous, next, steptext(previous), steptext(next)};
}

std::optional<Ulp> ulp(Single value) {
    if (!value.isfinite())
        return std::nullopt;
    return Ulp{value.power(), decimaltext({false, 1, value.power()})};
}

std::optional<RoundingInterval> roundinginterval(Single value) {
    if (!value.isfinite())
        return std::nullopt;
    // In quarters of the ULP, so that the closer lower bound at a binade's
    // first single is whole: the single below is half an ULP away.
    std::uint64_t m = value.significand();
    std::uint64_t below = m == 0 ? 0 : 4 * m - (value.lowerboundaryiscloser() ? 1 : 2);
    std::uint64_t above = 4 * m + 2;
    bool included = m % 2 == 0;
    static_assert(binary32::kFractionBits + 3 < 64);

    // A negative single's interval is the positive one's mirror image.
    bool negative = value.negative();
    IntervalBound nearer = bound(negative, below, value.power(), included);
    IntervalBound farther = bound(negative, above, value.power(), included);
    if (negative)
        return RoundingInterval{farther, nearer};
    return RoundingInterval{nearer, farther};
}

} // namespace tessarin
