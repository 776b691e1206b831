// A decimal number as the readers leave it, kept exactly enough to round it
// once to any binary format, and that one rounding.
#pragma once

#include "formats/singleformat.h"
#include "text/failure.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace tessarin {

// Far beyond any exponent where a kept digit could still matter: the readers
// hold every exponent within ±kExponentLimit.
inline constexpr std::int64_t kExponentLimit = 1'000'000'000;
inline constexpr std::int64_t clampexponent(std::int64_t e) {
    return e < -kExponentLimit ? -kExponentLimit : e > kExponentLimit ? kExponentLimit : e;
}

// A double's halfway points have at most 767 significant digits, so keeping
// 800 and standing one nonzero digit in for any dropped ones rounds the same way.
inline constexpr std::size_t kKeptDigits = 800;

// The powers of ten a double holds exactly: 10^22 is the last.
inline constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The kept digits and the stand-in, in place: reading a number never allocates.
class DigitBuffer {
public:
    DigitBuffer() noexcept {} // leaves the digits unwritten, even when value-initialised
    void push_back(char digit) { digits[count++] = digit; }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    const char* begin() const { return digits.data(); }
    const char* end() const { return digits.data() + count; }

private:
    std::array<char, kKeptDigits + 1> digits;
    std::size_t count = 0;
};

struct DecimalNumber {
    bool negative = false;
    DigitBuffer digits;        // significant digits without leading zeros; empty for zero
    std::int64_t exponent = 0; // value = digits × 10^exponent
};

// Multiplies the number by 10^power, exactly.
void scaleexponent(DecimalNumber& number, std::int64_t power);

// Correctly rounded to nearest, ties to even; Failure beyond the format's
// largest finite value, zero (with the number's sign) below its smallest.
double todouble(const DecimalNumber& number);
// Whether todouble could fail: only numbers of 309 or more integer digits can.
inline bool maybebeyonddouble(const DecimalNumber& number) {
    return number.exponent + static_cast<std::int64_t>(number.digits.size()) >
           binary64::kLargestPowerOfTen;
}
float tofloat(const DecimalNumber& number);

} // namespace tessarin
