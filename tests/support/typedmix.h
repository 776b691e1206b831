// The decimals the core benchmark converts, as users type them, shared with
// the tests that hold the encoder's fast path to the one rounding.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace tessarin::testing {

struct Decimal {
    std::string sign, mantissa, exponent;
};

// Short and long mantissas, small and large exponents, subnormals, range edges.
inline std::vector<Decimal> twelve() {
    return {{"+", "3.14159", "0"},
            {"+", "1", "0"},
            {"+", "-10", ""},
            {"+", "0.1", ""},
            {"+", "2164.8531", "4"},
            {"+", "6.02214076", "23"},
            {"+", "1.602176634", "-19"},
            {"+", "1", "-45"},
            {"+", "3.4028235", "38"},
            {"+", "123456789", "-3"},
            {"+", "-0.000123", "2"},
            {"+", "9.99999", "9"}};
}

// As users type them: 1 to 9 significant digits, the point anywhere (or
// none), either sign, exponents -38 to 38. Seeded, so every run sees the same.
inline std::vector<Decimal> typedmix() {
    std::mt19937_64 random(20000);
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    std::vector<Decimal> mix;
    for (int n = 0; n < 20000; ++n) {
        int count = pick(1, 9);
        std::string digits(1, char('1' + pick(0, 8)));
        for (int i = 1; i < count; ++i)
            digits += char('0' + pick(0, 9));
        int point = pick(0, count);
        std::string mantissa = digits;
        if (point == 0)
            mantissa = "0." + digits;
        else if (point < count)
            mantissa =
                digits.substr(0, std::size_t(point)) + "." + digits.substr(std::size_t(point));
        mix.push_back({pick(0, 1) ? "+" : "-", mantissa, std::to_string(pick(-38, 38))});
    }
    return mix;
}

// Uniform over the finite normal singles: any sign, exponent field 1 to 254.

} // namespace tessarin::testing
