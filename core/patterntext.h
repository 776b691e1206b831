// A single's whole pattern as people copy it from a log, a register window or
// a memory dump: 32 binary digits, 8 hex digits, or two 16-bit registers.
#pragma once

#include "conversion.h"
#include "single.h"
#include "wordorder.h"

#include <optional>
#include <string_view>

namespace tessarin {

enum class ByteOrder {
    written,     // most significant first, as the number is written: 0x40490FD0
    memory,      // four bytes as a little-endian machine's dump lists them: D0 0F 49 40
    wordswapped, // the low 16-bit word first, as word-swapped registers list it
};

// The pattern in `text`, one of:
//   32 binary digits                  0 10000000 10010010000111111010000
//   8 hex digits, a leading 0x or     0x40490FD0, 40490fd0h, 4049 0FD0
//     a trailing h allowed
//   two registers, each 0x and 1 to   0x4049 0x0FD0
//     4 hex digits
//   two registers as unsigned         16457, 4048
//     decimals 0 to 65535, a comma
//     between them
// Blanks (every Unicode space separator and the tab) and one underscore at
// most may stand between groups of digits, 0x and h counting as groups of
// their own; blanks and line breaks may stand around the whole, and around
// the registers' comma. Case does not matter, full-width forms read as ASCII
// and invisible format characters are dropped. Nothing else: not an
// underscore at either end or two together, nor anything inside the 0x.
// A memory order reads the digits as bytes, lowest address first (register
// forms are not bytes: refused); a word-swapped order reads any form low
// word first.
//   "0x40490FD0", "0x4049 0x0FD0", "16457, 4048"     written      ->  0x40490FD0
//   "D0 0F 49 40"                                     memory       ->  0x40490FD0
//   "0x0FD0 0x4049", "4048, 16457", "0FD04049"        wordswapped  ->  0x40490FD0
std::optional<Single> readpattern(std::u16string_view text, ByteOrder order);

// Any of the forms above, its bytes in `order`: the registers as listed, or
// the digits as written, put back from that order.
//   "0x0FD0 0x4049", "4048, 16457"   cdab  ->  0x40490FD0
//   "0x4940 0xD00F", "18752, 53263"  badc  ->  0x40490FD0
//   "0xD00F 0x4940", "D0 0F 49 40"   dcba  ->  0x40490FD0
std::optional<Single> readpattern(std::u16string_view text, WordOrder order);

// What the user sees when the clipboard holds no pattern.
inline constexpr Message msgPatternPaste{
    u"剪贴板中不是完整的单精度位模式。请复制 32 位二进制数字（如 0 10000000 "
    u"10010010000111111010000），或 8 位十六进制数字（如 0x40490FD0、40490FD0H），"
    u"可以用空格或下划线分组；也可以复制高位字在前的两个 16 位寄存器，"
    u"写成各带 0x 的十六进制数（如 0x4049 0x0FD0）或用逗号分开的两个十进制数（如 16457, 4048）。",
    u"错误"};
inline constexpr Message msgBytesPaste{
    u"剪贴板中不是 4 个内存字节。请复制按内存顺序（小端，低位字节在前）列出的 4 个字节，"
    u"写成 8 位十六进制数字（如 D0 0F 49 40）或 32 位二进制数字，可以用空格或下划线分组。",
    u"错误"};
inline constexpr Message msgSwappedRegistersPaste{
    u"剪贴板中不是低位字在前的两个 16 位寄存器。请复制各带 0x 的两个十六进制数（如 0x0FD0 "
    u"0x4049），或用逗号分开的两个 0 到 65535 的十进制数（如 4048, 16457），低位字在前；"
    u"也可以是按此字序写的 8 位十六进制数字或 32 位二进制数字。",
    u"错误"};

// What the user sees when the clipboard holds no pattern in that order.
inline constexpr Message msgOrderPaste[] = {
    {u"剪贴板中不是按 ABCD（大端，高字在前）字序排列的单精度位模式。请复制两个 16 位寄存器，"
     u"写成各带 0x 的十六进制数（如 0x4049 0x0FD0）或用逗号分开的两个 0 到 65535 的十进制数"
     u"（如 16457, 4048）；也可以是按此字序写的 8 位十六进制数字或 32 位二进制数字。",
     u"错误"},
    {u"剪贴板中不是按 CDAB（字交换）字序排列的单精度位模式。请复制两个 16 位寄存器，"
     u"写成各带 0x 的十六进制数（如 0x0FD0 0x4049）或用逗号分开的两个 0 到 65535 的十进制数"
     u"（如 4048, 16457）；也可以是按此字序写的 8 位十六进制数字或 32 位二进制数字。",
     u"错误"},
    {u"剪贴板中不是按 BADC（字节交换）字序排列的单精度位模式。请复制两个 16 位寄存器，"
     u"写成各带 0x 的十六进制数（如 0x4940 0xD00F）或用逗号分开的两个 0 到 65535 的十进制数"
     u"（如 18752, 53263）；也可以是按此字序写的 8 位十六进制数字或 32 位二进制数字。",
     u"错误"},
    {u"剪贴板中不是按 DCBA（小端，内存顺序）字序排列的单精度位模式。请复制两个 16 位寄存器，"
     u"写成各带 0x 的十六进制数（如 0xD00F 0x4940）或用逗号分开的两个 0 到 65535 的十进制数"
     u"（如 53263, 18752）；也可以是按此字序写的 8 位十六进制数字（如 D0 0F 49 40）或 32 "
     u"位二进制数字。",
     u"错误"},
};
constexpr const Message& orderpastemessage(WordOrder order) {
    return msgOrderPaste[static_cast<int>(order)];
}

} // namespace tessarin
