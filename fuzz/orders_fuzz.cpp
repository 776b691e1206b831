// The registers, bytes and expected value of 比较各字序 and --orders on
// arbitrary texts: a reading or a reason, and rows that are a ranking of the
// four orders' readings. Input: the registers, a newline, the expected value.
#include "details/orderreadings.h"
#include "fuzzinput.h"
#include "outcomes.h"

#include <cmath>

using namespace tessarin;
using namespace tessarin::fuzzing;

namespace {

void checkreading(const RegisterReading& reading) {
    if (!reading.contents) {
        require(reading.refusal != RegisterRefusal::none);
        require(reading.refusal == RegisterRefusal::count || !reading.item.empty());
        return;
    }
    require(reading.refusal == RegisterRefusal::none);
    require(reading.contents->bytes == 4 || reading.contents->bytes == 8);
    require(reading.contents->bytes == 8 || reading.contents->bits >> 32 == 0);
}

// Every order once; each row's pattern put back from its order is what the
// registers hold; the plausible before the implausible.
void checkrows(const RegisterContents& contents, const std::optional<ExpectedValue>& expected) {
    OrderReadings readings = readorders(contents, expected);
    require(readings.bytes == contents.bytes);
    unsigned seen = 0;
    bool implausibleyet = false;
    for (const OrderReading& row : readings.rows) {
        seen |= 1u << static_cast<int>(row.order);
        std::uint64_t back = contents.bytes == 8
                                 ? arranged(row.bits, row.order)
                                 : arranged(static_cast<std::uint32_t>(row.bits), row.order);
        require(back == contents.bits);
        require(!row.valuetext.empty() && row.hex.size() == 2u + 2u * unsigned(contents.bytes));
        require(row.name == ordername(row.order, contents.bytes));
        if (std::isnan(row.value) || std::isinf(row.value))
            require(row.implausible);
        if (expected)
            require(!implausibleyet || row.implausible);
        implausibleyet = implausibleyet || row.implausible;
    }
    require(seen == 0xF);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Text text = decode(data, size);
    std::size_t cut = text.find(u'\n');
    std::u16string_view registers = std::u16string_view(text).substr(0, cut);
    std::u16string_view wanted =
        cut == Text::npos ? std::u16string_view() : std::u16string_view(text).substr(cut + 1);
    auto expected = readexpected(wanted);
    if (expected)
        require(std::isfinite(expected->low) && std::isfinite(expected->high) &&
                expected->low <= expected->high);
    for (const RegisterReading& reading : {readregisters(registers), readbytes(registers)}) {
        checkreading(reading);
        if (reading.contents) {
            checkrows(*reading.contents, std::nullopt);
            checkrows(*reading.contents, expected);
        }
    }
    return 0;
}
