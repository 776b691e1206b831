// The options that print a result on stdout and open no window: each takes
// the whole command line and returns the exit status (0 done, 1 refused
// input, 2 usage).
#pragma once

#include "rounding/rounding.h"
#include "text/text.h"

#include <cstdio>
#include <optional>
#include <string>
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

// An argument as an error line may show it: control bytes escaped (\x1b),
// so that no terminal sequence in it reaches the terminal.
std::string printable(std::string_view argument);

// "tessarin: WHY 'ARGUMENT'; see 'tessarin --help'" on stderr; status 2.
int usageerror(const char* why, std::string_view argument);
