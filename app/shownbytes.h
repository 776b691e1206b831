// What the program echoes from its arguments and environment on the terminal,
// made safe to print there.
#pragma once

#include <string>
#include <string_view>

// `bytes` with every byte that a terminal would act on rather than show
// written as \xHH: the C0 and C1 controls (escape sequences start with them),
// DEL, and bytes that are no valid UTF-8. Printable UTF-8 stays as it is.
//   "\x1b[31mred" -> "\\x1b[31mred"    "3.14" -> "3.14"    "显示" -> "显示"
std::string shownbytes(std::string_view bytes);
