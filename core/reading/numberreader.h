// Reading numbers: the decimal scanner (with C's hexadecimal floats) that
// numval and the encoder share, and a cheap test for a text that reads as zero.
#pragma once

#include "numbers/decimalnumber.h"
#include "reading/typednumber.h"
#include "text/text.h"

#include <optional>

namespace tessarin {

// Reads the number at the start of the text the way numval does (see
// primitives.h), exactly: nothing is rounded yet. With `notation`, also says
// how the number was written.
DecimalNumber scandecimal(const Text& text, Notation* notation = nullptr);

// The number when the whole text is one, blanks around it and invisible
// characters aside: nothing when it holds no digit or anything follows the
// number ("1.5x", "1e", "0x").
std::optional<DecimalNumber> readwholedecimal(const Text& text, Notation* notation = nullptr);

// numval(text) == 0, with the same Failure, but cheap for the common cases.
bool readsaszero(const Text& text);

} // namespace tessarin
