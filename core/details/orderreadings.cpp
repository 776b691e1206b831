#include "details/orderreadings.h"

#include "formats/single.h"
#include "numbers/primitives.h"
#include "text/hexdigits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <tuple>

namespace tessarin {
namespace {

constexpr int kSingleDigits = 7;  // as 十进制 shows a single
constexpr int kDoubleDigits = 17; // enough to tell every double apart

// How far `value` lies from the expected values; 0 inside them.
double distance(double value, const ExpectedValue& expected) {
    if (std::isnan(value))
        return std::numeric_limits<double>::infinity();
    if (value < expected.low)
        return expected.low - value;
    if (value > expected.high)
        return value - expected.high;
    return 0;
}

// Whether a finite value's magnitude lies more than kFarFactor beyond the
// expected magnitudes, above or below; a range across zero has no lower end,
// and an expected zero no scale at all.
bool far(double value, const ExpectedValue& expected) {
    double outer = std::max(std::fabs(expected.low), std::fabs(expected.high));
    if (outer == 0)
        return false;
    double inner = expected.low <= 0 && expected.high >= 0
                       ? 0
                       : std::min(std::fabs(expected.low), std::fabs(expected.high));
    double magnitude = std::fabs(value);
    return magnitude > outer * kFarFactor || magnitude < inner / kFarFactor;
}

template <typename Format> OrderReading reading(RegisterOrder order, std::uint64_t registers) {
    using Bits = typename Format::Bits;
    constexpr int bytes = Format::kBits / 8;
    OrderReading row;
    row.order = order;
    row.name = ordername(order, bytes);
    Bits bits = arranged(static_cast<Bits>(registers), order);
    row.bits = bits;
    row.kind = Format::kind(bits);
    if constexpr (bytes == 4) {
        row.value = Single(bits).value();
    } else {
        row.value = std::bit_cast<double>(bits);
    }
    row.hex = hexnumber(bits, 2 * bytes);
    row.valuetext = readingtext(row.value, bytes == 4 ? kSingleDigits : kDoubleDigits);
    row.implausible = row.kind == FloatKind::nan || row.kind == FloatKind::infinity ||
                      row.kind == FloatKind::subnormal;
    return row;
}

} // namespace

Text readingtext(double value, int digits) {
    if (std::isnan(value))
        return u"NaN";
    Text text = std::signbit(value) ? u"-" : u"+";
    if (std::isinf(value))
        return text + u"Infinity";
    if (value == 0)
        return text + u"0";
    std::array<char16_t, 32> out;
    char16_t* end = writerounded(out.data(), std::fabs(value), digits);
    return text.append(out.data(), end);
}

OrderReadings readorders(const RegisterContents& contents,
                         const std::optional<ExpectedValue>& expected) {
    OrderReadings readings{contents.bytes == 8 ? 8 : 4, {}};
    for (std::size_t i = 0; i < allregisterorders.size(); ++i)
        readings.rows[i] = readings.bytes == 8
                               ? reading<binary64>(allregisterorders[i], contents.bits)
                               : reading<binary32>(allregisterorders[i], contents.bits);
    if (!expected)
        return readings;
    for (OrderReading& row : readings.rows)
        row.implausible =
            row.implausible || (std::isfinite(row.value) && far(row.value, *expected));
    auto ranked = [&](const OrderReading& row) {
        return std::tuple(row.implausible, std::isnan(row.value), distance(row.value, *expected));
    };
    std::stable_sort(
        readings.rows.begin(), readings.rows.end(),
        [&](const OrderReading& a, const OrderReading& b) { return ranked(a) < ranked(b); });
    return readings;
}

} // namespace tessarin
