// The text on the Windows clipboard, read on a thread of its own: a program
// that holds the clipboard and renders its text only when asked (as many do)
// may never answer, and the toolkit's own read would wait for it as long as
// that takes.
#pragma once

#include "platform.h"

#include <chrono>

// The clipboard's text, given up after `wait`: silent then.
platform::ClipboardText windowsclipboardtext(std::chrono::milliseconds wait);
