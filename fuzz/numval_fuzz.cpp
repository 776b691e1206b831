// numval on arbitrary texts.
#include "fuzzinput.h"
#include "numbers/primitives.h"
#include "outcomes.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

using namespace tessarin;
using namespace tessarin::fuzzing;

namespace {

std::optional<double> read(const Text& text) {
    try {
        return numval(text);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

bool same(std::optional<double> a, std::optional<double> b) {
    if (!a || !b)
        return !a && !b;
    return *a == *b && std::signbit(*a) == std::signbit(*b);
}

// A plain decimal with an optional exponent part, as strtod reads it too.
bool plainnumber(const std::string& s) {
    auto e = s.find_first_of("eE");
    if (e == std::string::npos)
        return plaindecimal(s);
    return plaindecimal(s.substr(0, e)) && plaininteger(s.substr(e + 1));
}

// C's hexadecimal float, which strtod reads exactly rounded as well.
bool hexnumber(const std::string& s) {
    std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    if (s.compare(i, 2, "0x") != 0 && s.compare(i, 2, "0X") != 0)
        return false;
    auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    std::size_t digits = 0;
    for (i += 2; i < s.size() && hex(s[i]); ++i)
        ++digits;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && hex(s[i]); ++i)
            ++digits;
    if (digits == 0)
        return false;
    return i == s.size() || ((s[i] == 'p' || s[i] == 'P') && plaininteger(s.substr(i + 1)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Text text = decode(data, size);
    auto value = read(text);

    // Reading stops at a character that cannot continue the number.
    require(same(value, read(text + u"x")));

    bool ascii = false;
    std::string s = fuzzing::ascii(text, ascii);
    if (ascii && (plainnumber(s) || hexnumber(s))) {
        double expected = std::strtod(s.c_str(), nullptr);
        require(std::isinf(expected) ? !value : same(value, expected));
    }
    return 0;
}
