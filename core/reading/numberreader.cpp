#include "reading/numberreader.h"

#include "numbers/primitives.h"
#include "reading/hexfloat.h"
#include "text/characters.h"

#include <algorithm>

namespace tessarin {

namespace {

// Reads the number at the start of the text into `number` (fresh); gives the
// index of the first character it did not take.
std::size_t scan(const Text& text, DecimalNumber& number, Notation& notation) {
    auto at = [&text](std::size_t k) { return halfwidth(text[k]); };
    std::size_t i = 0, n = text.size();
    while (i < n && isblank(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (at(i) == u'+' || at(i) == u'-'))
        negative = at(i++) == u'-';
    if (i + 1 < n && at(i) == u'0' && (at(i + 1) == u'x' || at(i + 1) == u'X')) {
        if (auto end = scanhexfloat(text, i + 2, number)) {
            number.negative = negative;
            notation.hexfloat = true;
            return *end;
        }
    }

    bool sawdigit = false, dropped = false;
    auto take = [&](char16_t c, bool fraction) {
        sawdigit = true;
        if (number.digits.empty() && c == u'0') {
            number.exponent -= fraction;
        } else if (number.digits.size() < kKeptDigits) {
            number.digits.push_back(static_cast<char>(c));
            number.exponent -= fraction;
        } else {
            dropped |= c != u'0';
            number.exponent += !fraction;
        }
    };
    // ASCII digits in a tight loop; a full-width one, folded, resumes it.
    auto digits = [&](bool fraction) {
        for (;;) {
            for (; i < n && isdecimaldigit(text[i]); ++i)
                take(text[i], fraction);
            if (i == n || !isdecimaldigit(at(i)))
                return;
            take(at(i++), fraction);
        }
    };
    digits(false);
    if (i < n && at(i) == u'.') {
        ++i;
        digits(true);
    }
    if (!sawdigit) // no number at all: zero, whatever sign came first
        negative = false;
    number.negative = negative;

    std::size_t end = i;
    if (sawdigit && i < n && (at(i) == u'e' || at(i) == u'E')) {
        std::size_t j = i + 1;
        bool negativeexponent = false;
        if (j < n && (at(j) == u'+' || at(j) == u'-'))
            negativeexponent = at(j++) == u'-';
        if (j < n && isdecimaldigit(at(j))) {
            std::int64_t e = 0;
            for (; j < n && isdecimaldigit(at(j)); ++j)
                e = std::min(e * 10 + (at(j) - u'0'), kExponentLimit);
            number.exponent = clampexponent(number.exponent + (negativeexponent ? -e : e));
            notation.exponentletter = true;
            end = j;
        }
    }
    if (dropped) {
        number.digits.push_back('1');
        number.exponent -= 1;
    }
    return end;
}

} // namespace

DecimalNumber scandecimal(const Text& text, Notation* notation) {
    DecimalNumber number;
    Notation seen;
    std::size_t end = scan(text, number, seen);
    // What was read holds no invisible character, and reading looks at most
    // two characters past it: only an invisible one there can have stopped it.
    if (hasinvisible(std::u16string_view(text).substr(end, 3))) {
        number = DecimalNumber();
        seen = Notation();
        Text visible = visibletext(text);
        end = scan(visible, number, seen);
        seen.folded = true;
    }
    if (notation) {
        // Anything but ASCII in what was read was folded into it.
        seen.folded = seen.folded ||
                      std::any_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end),
                                  [](char16_t c) { return c >= 0x80; });
        *notation = seen;
    }
    return number;
}

std::optional<DecimalNumber> readwholedecimal(const Text& text, Notation* notation) {
    Text visible = visibletext(text);
    std::optional<DecimalNumber> number(std::in_place);
    Notation seen;
    std::size_t end = scan(visible, *number, seen);
    auto read = visible.begin() + static_cast<std::ptrdiff_t>(end);
    bool digit =
        std::any_of(visible.begin(), read, [](char16_t c) { return isdecimaldigit(halfwidth(c)); });
    if (!digit || !std::all_of(read, visible.end(), isblank))
        return std::nullopt;
    if (notation) {
        seen.folded = visible.size() != text.size() ||
                      std::any_of(visible.begin(), read, [](char16_t c) { return c >= 0x80; });
        *notation = seen;
    }
    return number;
}

bool readsaszero(const Text& text) {
    // Plain digits, too few to overflow: zero exactly when every digit is.
    if (text.size() < 300 && std::all_of(text.begin(), text.end(), isdecimaldigit))
        return std::all_of(text.begin(), text.end(), [](char16_t c) { return c == u'0'; });
    DecimalNumber number = scandecimal(text);
    if (number.digits.empty())
        return true;
    // Well inside the double range a nonzero number can neither vanish nor overflow.
    auto magnitude = number.exponent + static_cast<std::int64_t>(number.digits.size());
    if (magnitude > -300 && magnitude < 300)
        return false;
    return todouble(number) == 0;
}

double numval(const Text& text) {
    return todouble(scandecimal(text));
}

} // namespace tessarin
