// The options that print a result on stdout and open no window: each takes
// the whole command line and returns the exit status (0 done, 1 refused
// input, 2 usage).
#pragma once

#include "rounding/rounding.h"
#include "text/text.h"

#include <cstdio>
#include <optional>
#include <string_view>

// --steps NUMBER [POWER], --steps-bits PATTERN: a conversion's working.
int stepscommand(int argc, char* argv[]);

// --calc X OP Y: the arithmetic's working.
int calccommand(int argc, char* argv[]);

// The names --rounding takes: nearest, zero, up, down, away, jam.
std::optional<tessarin::Direction> directionnamed(std::string_view name);

// An argument as the core reads it, and a text as the terminal shows it (UTF-8).
tessarin::Text fromargument(const char* argument);
void print(FILE* stream, const tessarin::Text& text);

// "tessarin: WHY 'ARGUMENT'; see 'tessarin --help'" on stderr, the argument's
// control bytes escaped (shownbytes); status 2.
int usageerror(const char* why, std::string_view argument);
