#include "printers.h"
#include "shownbytes.h"

#include <cstdio>

int usageerror(const char* why, std::string_view argument) {
    std::fprintf(stderr, "tessarin: %s '%s'; see 'tessarin --help'\n", why,
                 shownbytes(argument).c_str());
    return 2;
}
