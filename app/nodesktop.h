// Without a desktop the toolkit aborts with a paragraph that suggests
// reinstalling. This turns a failed start of the window system into one line on
// stderr that says what is missing and exit status 1; the toolkit's own
// messages from its start are held back until it has started, then passed on.
#pragma once

// Call once, before the application object is constructed, with the command
// line it will read.
void reportnodesktop(int argc, char* argv[]);
