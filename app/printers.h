// The options that print a result on stdout and open no window: each takes
// the whole command line and returns the exit status (0 done, 1 refused
// input, 2 usage).
#pragma once

#include "formats/precision.h"
#include "rounding/rounding.h"
#include "text/text.h"
#include "writers/writers.h"

#include <cstdio>
#include <optional>
#include <string_view>

// --steps NUMBER [POWER], --steps-bits PATTERN: a conversion's working.
int stepscommand(int argc, char* argv[]);

// --calc X OP Y: the arithmetic's working.
int calccommand(int argc, char* argv[]);

// How a working is printed, as --double, --rounding and --format set it.
struct WorkingOptions {
    tessarin::Precision precision = tessarin::Precision::single;
    tessarin::Direction direction = tessarin::Direction::nearesteven;
    tessarin::Writer writer = tessarin::Writer::text;
};
// Takes argv[i] when it is one of those options, with its value (i moves on
// past it): taken, not one of them, or refused with a usage line already
// written (status 2).
enum class Taken { yes, no, refused };
Taken takeworkingoption(int argc, char* argv[], int& i, WorkingOptions& options);

// An argument as the core reads it, and a text as the terminal shows it (UTF-8).
tessarin::Text fromargument(const char* argument);
void print(FILE* stream, const tessarin::Text& text);

// "tessarin: WHY 'ARGUMENT'; see 'tessarin --help'" on stderr, the argument's
// control bytes escaped (shownbytes); status 2.
int usageerror(const char* why, std::string_view argument);
