// Unsigned whole numbers of any size, for the few places that need exact
// arithmetic beyond 64 bits: exact decimal values of binary fractions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessarin {

class BigNumber {
public:
    BigNumber(std::uint64_t value = 0);
    // From decimal digits, most significant first.
    static BigNumber fromdigits(std::string_view digits);

    bool iszero() const { return limbs.empty(); }
    std::size_t bitlength() const;

    BigNumber& multiply(std::uint32_t factor);
    BigNumber& add(std::uint32_t addend);
    BigNumber& shiftleft(std::size_t bits);
    BigNumber& multiplypowerof5(std::size_t k);
    BigNumber& multiplypowerof10(std::size_t k) { return multiplypowerof5(k).shiftleft(k); }
    // Divides in place by a divisor above zero; gives the remainder.
    std::uint32_t divide(std::uint32_t divisor);

    // Decimal digits, most significant first, no leading zeros; "0" for zero.
    std::string decimaldigits() const;

    friend int compare(const BigNumber& a, const BigNumber& b);
    friend BigNumber sum(const BigNumber& a, const BigNumber& b);
    // |a - b|.
    friend BigNumber distance(const BigNumber& a, const BigNumber& b);

private:
    void trim();
    std::vector<std::uint32_t> limbs; // least significant first, no zero on top
};

} // namespace tessarin
