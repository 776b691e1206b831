// The options that print a result on stdout and open no window: each takes
// the whole command line and returns the exit status (0 done, 1 refused
// input, 2 usage).
#pragma once

#include <string>
#include <string_view>

// --steps NUMBER [POWER], --steps-bits PATTERN: a conversion's working.
int stepscommand(int argc, char* argv[]);

// An argument as an error line may show it: control bytes escaped (\x1b),
// so that no terminal sequence in it reaches the terminal.
std::string printable(std::string_view argument);

// "tessarin: WHY 'ARGUMENT'; see 'tessarin --help'" on stderr; status 2.
int usageerror(const char* why, std::string_view argument);
