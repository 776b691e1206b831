// Every Message the window shows besides the conversions' own six (which
// conversion.h declares with the conversions): the pastes that hold no
// pattern, the fields' limits and a clipboard that does not answer. Texts
// only; the window decides when each is shown.
#pragma once

#include "conversion/conversion.h"
#include "formats/registerorder.h"

#include <array>
#include <cstddef>
#include <utility>

namespace tessarin {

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
constexpr const Message& orderpastemessage(RegisterOrder order) {
    return msgOrderPaste[static_cast<int>(order)];
}

// What a paste too long for its field is told, one for each field's limit
// (x and y of 浮点运算 among them).
inline constexpr Message msgFieldLength{
    u"输入过长：尾数和指数每栏最多 10000 个字符。本次输入未被接受，输入框没有改动。", u"错误"};
inline constexpr Message msgSignLength{
    u"输入过长：符号栏只填 1 个字符（+ 或 -）。本次输入未被接受，输入框没有改动。", u"错误"};
inline constexpr Message msgSignBitLength{
    u"输入过长：符号位只有 1 位。本次输入未被接受，输入框没有改动。", u"错误"};
inline constexpr Message msgExponentBitsLength{
    u"输入过长：阶码位最多 8 位。本次输入未被接受，输入框没有改动。", u"错误"};
inline constexpr Message msgFractionBitsLength{
    u"输入过长：尾数位最多 23 位。本次输入未被接受，输入框没有改动。", u"错误"};
inline constexpr Message msgOperandLength{
    u"输入过长：x 和 y 每栏最多 10000 个字符。本次输入未被接受，输入框没有改动。", u"错误"};
// The same for the two fields of 比较各字序.
inline constexpr Message msgRegistersLength{
    u"输入过长：寄存器栏最多 200 个字符。本次输入未被接受，输入框没有改动。", u"错误"};
inline constexpr Message msgExpectedLength{
    u"输入过长：期望值栏最多 100 个字符。本次输入未被接受，输入框没有改动。", u"错误"};

// What the user sees when the program holding the clipboard does not answer.
inline constexpr Message msgClipboardSilent{
    u"无法读取剪贴板：放入剪贴板内容的程序没有响应。请重新复制后再试。", u"错误"};

// All of them, after the conversions' six: every box the window can show.
inline constexpr Message windowonlymessages[] = {
    msgPatternPaste,    msgBytesPaste,     msgSwappedRegistersPaste, msgOrderPaste[0],
    msgOrderPaste[1],   msgOrderPaste[2],  msgOrderPaste[3],         msgFieldLength,
    msgSignLength,      msgSignBitLength,  msgExponentBitsLength,    msgFractionBitsLength,
    msgRegistersLength, msgExpectedLength, msgOperandLength,         msgClipboardSilent};
template <std::size_t A, std::size_t B>
consteval std::array<Message, A + B> joined(const Message (&a)[A], const Message (&b)[B]) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<Message, A + B>{(I < A ? a[I] : b[I - A])...};
    }
    (std::make_index_sequence<A + B>{});
}
inline constexpr auto windowmessages = joined(allmessages, windowonlymessages);

} // namespace tessarin
