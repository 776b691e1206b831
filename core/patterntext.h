// A single's whole pattern as people copy it from a log, a register window or
// a memory dump: 32 binary digits or 8 hex digits.
#pragma once

#include "conversion.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tessarin {

enum class ByteOrder {
    written, // most significant first, as the number is written: 0x40490FD0
    memory,  // four bytes as a little-endian machine's dump lists them: D0 0F 49 40
};

// The pattern in `text`: 32 binary digits, or 8 hex digits with or without a
// leading 0x or a trailing h; blanks and underscores between groups, blanks
// around the whole, case and full-width forms do not matter. Nothing else.
//   "0 10000000 10010010000111111010000", "0x40490FD0", "40490fd0h"  ->  0x40490FD0
//   "D0 0F 49 40" in memory order                                      ->  0x40490FD0
std::optional<std::uint32_t> readpattern(std::u16string_view text, ByteOrder order);

// What the user sees when the clipboard holds no pattern.
inline constexpr Message msgPatternPaste{
    u"剪贴板中不是完整的单精度位模式。请复制 32 位二进制数字（如 0 10000000 "
    u"10010010000111111010000），或 8 位十六进制数字（如 0x40490FD0、40490FD0H），"
    u"可以用空格或下划线分组。",
    u"错误"};
inline constexpr Message msgBytesPaste{
    u"剪贴板中不是 4 个内存字节。请复制按内存顺序（小端，低位字节在前）列出的 4 个字节，"
    u"写成 8 位十六进制数字（如 D0 0F 49 40）或 32 位二进制数字，可以用空格或下划线分组。",
    u"错误"};

} // namespace tessarin
