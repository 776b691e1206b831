// A double's whole pattern as written: 16 hex digits (a leading 0x or a
// trailing H allowed) or 64 binary digits, blanks and underscores between
// groups of digits, blanks around the whole.
//   "0x400921FB54442D18", "400921fb 54442d18H"  ->  0x400921FB54442D18
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tessarin {

std::optional<std::uint64_t> readdoublepattern(std::u16string_view text);

} // namespace tessarin
