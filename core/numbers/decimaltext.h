// Exact decimal numbers, digits × 10^exponent, as the details write them:
// every digit, or a few rounded ones, in numtext's E form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tessarin {

// Texts joined by appending (GCC 12 misreads "literal" + string at -O3 as an
// overlapping copy, and the build treats warnings as errors).
std::string join(std::initializer_list<std::string_view> parts);

// "E-07", "E+38": a power of ten the way numtext writes it.
std::string exponenttext(std::int64_t exponent);

// digits × 10^exponent with every digit and no trailing zero: positional
// from 10^-6 up, else d.ddd...E-XX. The digits have no leading zeros.
//   ("5", -1) -> "0.5"   ("1", -6) -> "0.000001"   ("99", -8) -> "9.9E-07"
std::string alldigits(std::string digits, std::int64_t exponent);

// digits × 10^exponent rounded to `keep` significant digits, ties to even,
// always in the E form without trailing zeros.
//   ("12345", -12, 4) -> "1.234E-08"   ("9999", 0, 3) -> "1E+04"
std::string fewdigits(std::string digits, std::int64_t exponent, std::size_t keep);

} // namespace tessarin
