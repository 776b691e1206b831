#include "numbers/decimaltext.h"

namespace tessarin {

std::string join(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts)
        out.append(part);
    return out;
}

std::string exponenttext(std::int64_t exponent) {
    std::int64_t magnitude = exponent < 0 ? -exponent : exponent;
    return join({exponent < 0 ? "E-" : "E+", magnitude < 10 ? "0" : "", std::to_string(magnitude)});
}

std::string alldigits(std::string digits, std::int64_t exponent) {
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    auto length = static_cast<std::int64_t>(digits.size());
    std::int64_t leading = exponent + length - 1;
    if (leading < -6) {
        std::string out = digits.substr(0, 1);
        if (length > 1)
            out.append(".").append(digits, 1);
        return out + exponenttext(leading);
    }
    if (exponent >= 0)
        return digits.append(static_cast<std::size_t>(exponent), '0');
    if (leading < 0)
        return join({"0.", std::string(static_cast<std::size_t>(-leading - 1), '0'), digits});
    auto whole = static_cast<std::size_t>(leading + 1);
    return join(
        {std::string_view(digits).substr(0, whole), ".", std::string_view(digits).substr(whole)});
}

std::string fewdigits(std::string digits, std::int64_t exponent, std::size_t keep) {
    if (digits.size() > keep) {
        exponent += static_cast<std::int64_t>(digits.size() - keep);
        char next = digits[keep];
        bool rest = digits.find_first_not_of('0', keep + 1) != std::string::npos;
        digits.resize(keep);
        bool up = next > '5' || (next == '5' && (rest || (digits.back() - '0') % 2 == 1));
        for (std::size_t i = keep; up && i-- > 0;) {
            up = digits[i] == '9';
            digits[i] = up ? '0' : static_cast<char>(digits[i] + 1);
        }
        if (up) { // 9.999 became 10.00
            digits[0] = '1';
            ++exponent;
        }
    }
    std::int64_t leading = exponent + static_cast<std::int64_t>(digits.size()) - 1;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out = digits.substr(0, 1);
    if (digits.size() > 1)
        out.append(".").append(digits, 1);
    return out + exponenttext(leading);
}

} // namespace tessarin
