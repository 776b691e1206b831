// The options that print a result on stdout and open no window: each takes
// the whole command line and returns the exit status (0 done, 1 refused
// input, 2 usage).
#pragma once

#include <string_view>

// --steps NUMBER [POWER], --steps-bits PATTERN: a conversion's working.
int stepscommand(int argc, char* argv[]);

// "tessarin: WHY 'ARGUMENT'; see 'tessarin --help'" on stderr, the argument's
// control bytes escaped (shownbytes); status 2.
int usageerror(const char* why, std::string_view argument);
