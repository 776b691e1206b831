// tessarin --orders R1 R2 [R3 R4] [--expect VALUE] and --orders-bytes B1 ...:
// registers or bytes read in every order on the terminal, before and without
// any window. One line per order: its name, the hex, the value and its class,
// "implausible" where no device would send it; closest first with --expect.
#pragma once

#include <optional>

// Runs the command when the command line asks for it (--orders,
// --orders-bytes or --expect among the arguments) and returns its exit
// status: 0 done, 1 refused input (a message on stderr), 2 usage. Returns
// nothing otherwise.
std::optional<int> runorderscommand(int argc, char* argv[]);
