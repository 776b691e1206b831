// The two conversions between a decimal scientific form and the bits of an
// IEEE 754 single. Both take plain texts and keep no state between calls.
#pragma once

#include "formats/single.h"
#include "reading/typednumber.h"
#include "text/text.h"

#include <array>
#include <optional>
#include <string_view>

namespace tessarin {

// A prompt and a title, shown together in one modal message box. Its views
// cannot dangle: the constructor runs only at compile time, so a Message can
// only view texts of static storage (the constants below and messages.h's),
// and nothing can point it elsewhere afterwards.
class Message {
public:
    consteval Message(std::u16string_view prompt, std::u16string_view title)
        : prompttext(prompt), titletext(title) {}

    std::u16string_view prompt() const { return prompttext; }
    std::u16string_view title() const { return titletext; }

    friend bool operator==(const Message&, const Message&) = default;

private:
    std::u16string_view prompttext;
    std::u16string_view titletext;
};

inline constexpr Message msgZeroDivisor{u"出现了除数为零的情况。", u"错误"};
inline constexpr Message msgSignBit{u"IEEE754格式浮点数符号位输入错误！", u"错误"};
inline constexpr Message msgExponentLength{u"IEEE754格式浮点数阶码位输入错误，可能是不足位，请补齐",
                                           u"错误"};
inline constexpr Message msgExponentDigit{u"阶码位出现了非二进制字符！", u"错误"};
inline constexpr Message msgUnknown{u"发生未知错误，可能溢出了！", u"警告"};
inline constexpr Message msgSignInput{u"IEEE754格式浮点数符号位请输入+/-！", u"警告！"};

inline constexpr Message allmessages[] = {msgZeroDivisor,   msgSignBit, msgExponentLength,
                                          msgExponentDigit, msgUnknown, msgSignInput};

// The decimal form: "+" or "-", then mantissa and power of ten as typed.
struct DecimalFields {
    Text sign, mantissa, exponent;
};

// The bit form: sign bit, eight exponent bits, fraction bits, as typed.
struct BinaryFields {
    Text signbit, exponentbits, fractionbits;
};

// encodesingle's outcome: the single, its 32 binary digits and the number
// they were rounded from, and no Message; or a Message and none of them. All
// held in place: an outcome allocates nothing.
struct EncodeOutcome {
    std::optional<Message> message;
    Single single{0};        // unused with a Message
    Single::Digits digits{}; // single's digits, behind bits() and fields()
    // The fields as read; with msgUnknown as far as they were read (a value
    // beyond the largest single in full, its sign applied); unused with other Messages.
    TypedNumber typed;

    // Sign bit first, then the exponent and fraction fields; empty with a Message.
    std::u16string_view bits() const { return message ? std::u16string_view() : digits.text(); }
    // The sign bit, exponent bits and fraction bits, as 十进制 reads them
    // back; all empty with a Message.
    BinaryFields fields() const {
        if (message)
            return {};
        return {Text(digits.signbit()), Text(digits.exponentbits()), Text(digits.fractionbits())};
    }
};

// decodesingle's outcome: the output text and no Message; a Message and no
// output; or, only for msgZeroDivisor, both (the Message is shown first, then
// the output written). With the output comes the single the fields spell,
// when they hold a whole pattern (1, 8 and 23 binary digits). The output is
// held in place: an outcome allocates nothing.
struct DecodeOutcome {
    static constexpr std::size_t kCapacity = 24; // "-Infinity", "+1.401298E-45", ...

    std::optional<Message> message;
    std::optional<Single> single = std::nullopt;
    std::array<char16_t, kCapacity> units{}; // behind output()
    std::size_t length = 0;

    std::u16string_view output() const { return {units.data(), length}; }
};

// Decimal form to bits. The sign must be exactly "+" or "-" (msgSignInput); a
// value beyond the largest finite single, of either sign, gives msgUnknown.
//   + 3.14159 E 0  ->  01000000010010010000111111010000
//   + 1 E -45      ->  00000000000000000000000000000001
//   - (empty)      ->  1 and 31 zeros (negative zero)
EncodeOutcome encodesingle(const DecimalFields& fields) noexcept;

// Bits to decimal text: the sign, then the value kept to seven significant
// digits. Exponent field 00000000 decodes without the leading 1 (zero,
// subnormals); 11111111 gives +Infinity, -Infinity or NaN.
//   0 10000000 10010010000111111011011  ->  +3.141593
//   0 00000000 00000000000000000000001  ->  +1.401298E-45
DecodeOutcome decodesingle(const BinaryFields& fields) noexcept;

// The eight binary digits of a byte (0 to 255), most significant first.
Text getbinary(short number);

// `o` (not below zero) correctly rounded to seven significant digits, ties to
// even. For `o` = 0 the result is 0 and msgZeroDivisor comes with it.
struct Formatted {
    double value;
    std::optional<Message> message;
};
Formatted formatten(double o);

} // namespace tessarin
