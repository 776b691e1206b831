// Registers and bytes as people copy them from a register table, a field
// device's tool or a dump, or type them: what they hold, as listed.
#pragma once

#include "text/text.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tessarin {

// The items' bits as listed, the first one's highest: two registers or four
// bytes hold a single's 4 bytes, four registers or eight bytes a double's 8.
struct RegisterContents {
    std::uint64_t bits = 0; // in the low 8 × bytes bits
    int bytes = 0;          // 4 or 8
};

enum class RegisterRefusal {
    none,
    notanitem,   // `item` is no register (no byte)
    beyondrange, // `item` is a number beyond a 16-bit register
    count,       // `count` registers, not 2 or 4 (bytes, not 4 or 8)
};

struct RegisterReading {
    std::optional<RegisterContents> contents; // nothing when refused
    RegisterRefusal refusal = RegisterRefusal::none;
    Text item;             // the item refused, as it stands
    std::size_t count = 0; // the registers or bytes read, all of them when counted
};

// Two or four 16-bit registers, each an unsigned decimal 0 to 65535, a
// signed one -32768 to -1 (as tools that show registers as int16 list
// them, its two's complement), or hex with a leading 0x or a trailing h
// (0x4049, 0FDBh). Blanks, line breaks, commas, semicolons and the
// ideographic comma 、 separate them; full-width forms read as ASCII and
// invisible format characters are dropped.
//   "4059 16457", "0x0FDB, 0x4049", "4059\n16457"   ->  0x0FDB4049, 4 bytes
//   "-9457 18752"                                     ->  0xDB0F4940, 4 bytes
//   "16393 8699 21572 11544"                          ->  0x400921FB54442D18, 8 bytes
//   "70000 1"  ->  beyondrange "70000"     "abc 1"  ->  notanitem "abc"
//   "1 2 3"    ->  count 3
RegisterReading readregisters(std::u16string_view text);

// Four or eight bytes, each one or two hex digits with or without 0x, with
// the same separators and braces (a C array, as 复制为 writes one); a run
// of 2n hex digits is n bytes.
//   "40 49 0F DB", "{ 0x40, 0x49, 0x0F, 0xDB }", "40490FDB"  ->  0x40490FDB, 4 bytes
//   "40 49 0F"  ->  count 3     "404"  ->  notanitem "404"
RegisterReading readbytes(std::u16string_view text);

} // namespace tessarin
