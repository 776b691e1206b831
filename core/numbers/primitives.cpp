#include "numbers/primitives.h"

#include "numbers/decimalnumber.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessarin {

double power(double a, double b) {
    bool whole = std::fabs(b) < 4096 && b == static_cast<int>(b);
    if (a == 2 && whole)
        return powerof2(static_cast<int>(b));
    if (a == 10 && whole && b > binary64::kLargestPowerOfTen) // the last finite one
        throw Failure("power beyond range");
    if (a == 10 && whole && b >= 0 && b < std::size(kPowersOfTen)) // exact in a double
        return kPowersOfTen[static_cast<std::size_t>(b)];
    double result = std::pow(a, b);
    if (!std::isfinite(result) && std::isfinite(a) && std::isfinite(b))
        throw Failure("power beyond range");
    return result;
}

std::int32_t nearest32(double value) {
    double nearest = std::nearbyint(value);
    if (!(nearest >= std::numeric_limits<std::int32_t>::min() &&
          nearest <= std::numeric_limits<std::int32_t>::max()))
        throw Failure("beyond 32-bit integer range");
    return static_cast<std::int32_t>(nearest);
}

float tosingle(double value) {
    // Every double below the threshold rounds to a finite single.
    if (!(std::fabs(value) < binary32::overflowthreshold()))
        throw Failure("beyond single range");
    return static_cast<float>(value);
}

namespace {

// n clamped to 0 .. the text's length.
std::size_t within(const Text& text, std::int64_t n) {
    return static_cast<std::size_t>(
        std::clamp<std::int64_t>(n, 0, static_cast<std::int64_t>(text.size())));
}

} // namespace

Text lefttext(const Text& text, std::int64_t n) {
    return text.substr(0, within(text, n));
}

Text righttext(const Text& text, std::int64_t n) {
    return text.substr(text.size() - within(text, n));
}

Text midtext(const Text& text, std::int64_t position, std::int64_t n) {
    return text.substr(within(text, position - 1),
                       static_cast<std::size_t>(std::max<std::int64_t>(n, 0)));
}

Text repeated(char16_t c, std::int64_t n) {
    return Text(static_cast<std::size_t>(std::max<std::int64_t>(n, 0)), c);
}

} // namespace tessarin
