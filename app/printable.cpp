#include "printers.h"

#include <cstdio>

std::string printable(std::string_view argument) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : argument) {
        if (c < 0x20 || c == 0x7F) {
            out += "\\x";
            out += digits[c >> 4];
            out += digits[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

int usageerror(const char* why, std::string_view argument) {
    std::fprintf(stderr, "tessarin: %s '%s'; see 'tessarin --help'\n", why,
                 printable(argument).c_str());
    return 2;
}
