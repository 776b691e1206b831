#include "numbers/bignumber.h"

#include <algorithm>
#include <bit>

namespace tessarin {

BigNumber::BigNumber(std::uint64_t value) {
    for (; value != 0; value >>= 32)
        limbs.push_back(static_cast<std::uint32_t>(value));
}

BigNumber BigNumber::fromdigits(std::string_view digits) {
    BigNumber number;
    std::size_t first = digits.size() % 9; // then nine digits per step
    std::uint32_t chunk = 0, scale = 1;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i] - '0');
        scale *= 10;
        if ((i + 1) % 9 == first % 9 || i + 1 == digits.size()) {
            number.multiply(scale).add(chunk);
            chunk = 0;
            scale = 1;
        }
    }
    return number;
}

void BigNumber::trim() {
    while (!limbs.empty() && limbs.back() == 0)
        limbs.pop_back();
}

std::size_t BigNumber::bitlength() const {
    if (limbs.empty())
        return 0;
    return 32 * limbs.size() - static_cast<std::size_t>(std::countl_zero(limbs.back()));
}

BigNumber& BigNumber::multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs) {
        std::uint64_t product = std::uint64_t(limb) * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0)
        limbs.push_back(static_cast<std::uint32_t>(carry));
    trim();
    return *this;
}

BigNumber& BigNumber::add(std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::size_t i = 0; carry != 0; ++i) {
        if (i == limbs.size())
            limbs.push_back(0);
        std::uint64_t sum = std::uint64_t(limbs[i]) + carry;
        limbs[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
    return *this;
}

BigNumber& BigNumber::shiftleft(std::size_t bits) {
    if (limbs.empty())
        return *this;
    limbs.insert(limbs.begin(), bits / 32, 0);
    if (unsigned rest = bits % 32; rest != 0) {
        std::uint32_t carry = 0;
        for (auto& limb : limbs) {
            std::uint32_t next = limb >> (32 - rest);
            limb = limb << rest | carry;
            carry = next;
        }
        if (carry != 0)
            limbs.push_back(carry);
    }
    return *this;
}

BigNumber& BigNumber::multiplypowerof5(std::size_t k) {
    constexpr std::uint32_t kFive13 = 1220703125; // 5^13, the largest below 2^32
    for (; k >= 13; k -= 13)
        multiply(kFive13);
    std::uint32_t rest = 1;
    for (; k > 0; --k)
        rest *= 5;
    return multiply(rest);
}

std::uint32_t BigNumber::divide(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
        std::uint64_t current = remainder << 32 | *limb;
        *limb = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    trim();
    return static_cast<std::uint32_t>(remainder);
}

std::string BigNumber::decimaldigits() const {
    if (limbs.empty())
        return "0";
    // Nine digits at a time, by repeated division of a copy by 10^9.
    constexpr std::uint32_t kBillion = 1'000'000'000;
    std::vector<std::uint32_t> rest = limbs;
    std::vector<std::uint32_t> chunks;
    while (!rest.empty()) {
        std::uint64_t remainder = 0;
        for (auto limb = rest.rbegin(); limb != rest.rend(); ++limb) {
            std::uint64_t current = remainder << 32 | *limb;
            *limb = static_cast<std::uint32_t>(current / kBillion);
            remainder = current % kBillion;
        }
        chunks.push_back(static_cast<std::uint32_t>(remainder));
        while (!rest.empty() && rest.back() == 0)
            rest.pop_back();
    }
    std::string digits = std::to_string(chunks.back());
    for (auto chunk = chunks.rbegin() + 1; chunk != chunks.rend(); ++chunk) {
        std::string part = std::to_string(*chunk);
        digits.append(9 - part.size(), '0').append(part);
    }
    return digits;
}

int compare(const BigNumber& a, const BigNumber& b) {
    if (a.limbs.size() != b.limbs.size())
        return a.limbs.size() < b.limbs.size() ? -1 : 1;
    for (std::size_t i = a.limbs.size(); i-- > 0;)
        if (a.limbs[i] != b.limbs[i])
            return a.limbs[i] < b.limbs[i] ? -1 : 1;
    return 0;
}

BigNumber sum(const BigNumber& a, const BigNumber& b) {
    const BigNumber& longer = a.limbs.size() < b.limbs.size() ? b : a;
    const BigNumber& shorter = a.limbs.size() < b.limbs.size() ? a : b;
    BigNumber result = longer;
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < result.limbs.size(); ++i) {
        std::uint64_t total = std::uint64_t(result.limbs[i]) + carry +
                              (i < shorter.limbs.size() ? shorter.limbs[i] : 0);
        result.limbs[i] = static_cast<std::uint32_t>(total);
        carry = total >> 32;
    }
    if (carry != 0)
        result.limbs.push_back(static_cast<std::uint32_t>(carry));
    return result;
}

BigNumber distance(const BigNumber& a, const BigNumber& b) {
    bool aless = compare(a, b) < 0;
    const BigNumber& large = aless ? b : a;
    const BigNumber& small = aless ? a : b;
    BigNumber result = large;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < result.limbs.size(); ++i) {
        std::int64_t difference = std::int64_t(result.limbs[i]) - borrow -
                                  (i < small.limbs.size() ? std::int64_t(small.limbs[i]) : 0);
        borrow = difference < 0;
        result.limbs[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
    }
    result.trim();
    return result;
}

} // namespace tessarin
