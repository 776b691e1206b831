// The command line. Besides --orders (orderscommand.h), which answers on
// the terminal, the only options are the toolkit's own that choose where the
// window opens (-platform, -display, and -session from a session manager),
// passed on to it, and --help and --version. Anything else, Qt's options
// that restyle or mirror the window among them, is refused.
#pragma once

#include <optional>

// Answers --help, --version and --orders, or refuses an argument, on the
// terminal and returns the exit status; returns nothing when the window is
// to open, argv then holding only what the toolkit is to read.
std::optional<int> readcommandline(int argc, char* argv[]);
