// How far the single that encodesingle stored lies from the value typed.
#pragma once

#include "formats/single.h"
#include "numbers/exactdecimal.h"
#include "reading/typednumber.h"
#include "text/text.h"

namespace tessarin {

struct RoundingError {
    enum class Bound {
        exact,       // the error itself, rounded to four significant digits
        approximate, // close to the error, though no finite text holds it
        below,       // only its magnitude is known: below value
    };
    Bound bound;
    Text value; // "-1.184E-07", "0"; for below, a power of ten: "1E-793"
};

// The typed value minus the value stored in `stored`, to four significant
// digits (-1.184E-07), or "0" when the typed value is stored exactly. Exact
// for whole powers of ten; approximate for a fractional power of ten, or a
// mantissa of more digits than the reader keeps.
//   + 3.14159 E 0   ->  exact, -1.184E-07
//   + 2 E 0.5       ->  approximate, -7.67E-08
RoundingError roundingerror(const TypedNumber& typed, Single stored);
// The same for a finite value of any format, |stored| = significand × 2^power.
RoundingError roundingerror(const TypedNumber& typed, const Dyadic& stored);

} // namespace tessarin
