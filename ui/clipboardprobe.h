// Whether the clipboard can be read at all: an owner that never answers
// would hold the toolkit in one timeout after another.
#pragma once

#include <chrono>

// On X11, whether the clipboard's owner lists its formats within `wait`,
// asked on a connection of this function's own; true when nothing owns the
// clipboard, and on every other platform.
bool clipboardanswers(std::chrono::milliseconds wait);
