#include "reading/registertext.h"

#include "text/characters.h"

#include <vector>

namespace tessarin {
namespace {

constexpr std::uint64_t kLargestRegister = 0xFFFF;
constexpr std::uint64_t kSignedRegisters = 0x10000;  // -1 is 0xFFFF
constexpr std::uint64_t kPastAnyRegister = 0x100000; // where counting stops

bool isseparator(char16_t c) {
    return isblank(c) || c == u'\r' || c == u'\n' || c == u',' || c == u';' || c == u'\u3001';
}

// The text's items between separators, folded: full-width forms as ASCII,
// invisible characters dropped.
std::vector<Text> itemsof(std::u16string_view text, bool braces) {
    std::vector<Text> items(1);
    for (char16_t c : text) {
        c = halfwidth(c);
        if (isinvisible(c))
            continue;
        if (isseparator(c) || (braces && (c == u'{' || c == u'}'))) {
            if (!items.back().empty())
                items.emplace_back();
            continue;
        }
        items.back() += c;
    }
    if (items.back().empty())
        items.pop_back();
    return items;
}

bool hasprefix(std::u16string_view item) {
    return item.size() > 2 && item[0] == u'0' && (item[1] == u'x' || item[1] == u'X');
}

// The digits' value in `base`, counted no further than kPastAnyRegister;
// nothing unless every character is such a digit.
std::optional<std::uint64_t> digitsvalue(std::u16string_view digits, int base) {
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char16_t c : digits) {
        int digit = hexdigitvalue(c);
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (value > kPastAnyRegister)
            value = kPastAnyRegister;
    }
    return value;
}

// A register's 16 bits, kPastAnyRegister for a number beyond them, or nothing.
std::optional<std::uint64_t> registervalue(std::u16string_view item) {
    if (hasprefix(item))
        return digitsvalue(item.substr(2), 16);
    if (item.size() > 1 && (item.back() == u'h' || item.back() == u'H'))
        return digitsvalue(item.substr(0, item.size() - 1), 16);
    if (item.size() > 1 && item[0] == u'-') {
        auto magnitude = digitsvalue(item.substr(1), 10);
        if (!magnitude || *magnitude == 0)
            return std::nullopt; // "-0" is no register a tool shows
        return *magnitude > kSignedRegisters / 2 ? kPastAnyRegister : kSignedRegisters - *magnitude;
    }
    return digitsvalue(item, 10);
}

RegisterReading refused(RegisterRefusal why, Text item, std::size_t count) {
    return {std::nullopt, why, std::move(item), count};
}

} // namespace

RegisterReading readregisters(std::u16string_view text) {
    const std::vector<Text> items = itemsof(text, false);
    std::uint64_t bits = 0;
    for (const Text& item : items) {
        auto value = registervalue(item);
        if (!value)
            return refused(RegisterRefusal::notanitem, item, items.size());
        if (*value > kLargestRegister)
            return refused(RegisterRefusal::beyondrange, item, items.size());
        bits = bits << 16 | *value;
    }
    if (items.size() != 2 && items.size() != 4)
        return refused(RegisterRefusal::count, {}, items.size());
    return {RegisterContents{bits, static_cast<int>(2 * items.size())},
            RegisterRefusal::none,
            {},
            items.size()};
}

RegisterReading readbytes(std::u16string_view text) {
    const std::vector<Text> items = itemsof(text, true);
    std::vector<std::uint64_t> bytes;
    for (const Text& item : items) {
        std::u16string_view digits = hasprefix(item) ? std::u16string_view(item).substr(2) : item;
        if (digits.size() > 1 && digits.size() % 2 != 0)
            return refused(RegisterRefusal::notanitem, item, items.size());
        for (std::size_t at = 0; at < digits.size(); at += 2) {
            auto byte = digitsvalue(digits.substr(at, 2), 16);
            if (!byte)
                return refused(RegisterRefusal::notanitem, item, items.size());
            bytes.push_back(*byte);
        }
    }
    if (bytes.size() != 4 && bytes.size() != 8)
        return refused(RegisterRefusal::count, {}, bytes.size());
    std::uint64_t bits = 0;
    for (std::uint64_t byte : bytes)
        bits = bits << 8 | byte;
    return {RegisterContents{bits, static_cast<int>(bytes.size())},
            RegisterRefusal::none,
            {},
            bytes.size()};
}

} // namespace tessarin
