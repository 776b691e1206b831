// How the readers see characters that look alike or show nothing: one rule
// for the number reader, the bit fields and the pattern reader.
#pragma once

#include "text/text.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace tessarin {

// Full-width forms (U+FF01 to U+FF5E, as Chinese input methods type them) as
// their ASCII forms, U+2212 MINUS SIGN as '-'; every other character as it is.
//   '３' -> '3'   '－' -> '-'   '−' (U+2212) -> '-'   'a' -> 'a'
inline constexpr char16_t halfwidth(char16_t c) noexcept {
    if (static_cast<char16_t>(c - u'\uFF01') <= 0x5D)
        return static_cast<char16_t>(c - 0xFEE0);
    return c == u'\u2212' ? u'-' : c;
}

// Every Unicode space separator (category Zs) and the tab: what a reader skips
// where it skips blanks. Line breaks are not blanks.
inline constexpr bool isblank(char16_t c) noexcept {
    switch (c) {
    case u'\t':
    case u' ':
    case u'\u00A0': // no-break space
    case u'\u1680': // ogham space mark
    case u'\u202F': // narrow no-break space
    case u'\u205F': // medium mathematical space
    case u'\u3000': // ideographic space, a full-width input method's blank
        return true;
    default:
        return c >= u'\u2000' && c <= u'\u200A'; // en quad to hair space
    }
}

// Format characters that show nothing but can ride along in a paste: a field
// that holds them looks the same without them, so every reader drops them.
//   U+200B-U+200F  zero-width space, non-joiner, joiner, LRM, RLM
//   U+202A-U+202E  bidi embeddings and overrides
//   U+2060-U+2064  word joiner and invisible operators
//   U+2066-U+2069  bidi isolates
//   U+061C         Arabic letter mark
//   U+FEFF         byte order mark, zero-width no-break space
inline constexpr bool isinvisible(char16_t c) noexcept {
    return (c >= u'\u200B' && c <= u'\u200F') || (c >= u'\u202A' && c <= u'\u202E') ||
           (c >= u'\u2060' && c <= u'\u2064') || (c >= u'\u2066' && c <= u'\u2069') ||
           c == u'\u061C' || c == u'\uFEFF';
}

// Whether the text holds a character that isinvisible drops. Most texts lie
// wholly below the first of them: one comparison a character, which
// vectorises, spares them the exact test.
inline bool hasinvisible(std::u16string_view text) noexcept {
    bool above = false;
    for (char16_t c : text)
        above |= c >= u'\u061C';
    return above && std::any_of(text.begin(), text.end(), isinvisible);
}

// The text as it shows: without its invisible characters.
//   u"\u200E2.5" -> u"2.5"    u"3\u202E.14" -> u"3.14"
inline Text visibletext(std::u16string_view text) {
    Text visible;
    visible.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(visible),
                 [](char16_t c) { return !isinvisible(c); });
    return visible;
}

} // namespace tessarin
