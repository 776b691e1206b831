// The value a reading is expected to be, as an engineer writes it beside a
// register table: a number, a range, or an approximate number.
#pragma once

#include <optional>
#include <string_view>

namespace tessarin {

// The values from `low` to `high`; one value where they are equal.
struct ExpectedValue {
    double low = 0;
    double high = 0;

    friend bool operator==(const ExpectedValue&, const ExpectedValue&) = default;
};

// A decimal number (sign, digits with an optional point, an optional
// exponent), or two of them joined by a dash (- – —), a tilde or 至 or 到,
// in either order; 约, 大约, ≈ or ~ may stand before the whole. Blanks may
// stand around each part, full-width forms read as ASCII, U+2212 as a minus,
// and invisible format characters are dropped. Nothing for any other text,
// for a blank one, or for numbers beyond a double.
//   "230"                     ->  230 to 230
//   "200–250", "250-200"     ->  200 to 250
//   "-10 - -5"                ->  -10 to -5
//   "约 3.14", "≈3.14"        ->  3.14 to 3.14
//   "3.14.1", "abc", "1e999"  ->  nothing
std::optional<ExpectedValue> readexpected(std::u16string_view text);

} // namespace tessarin
