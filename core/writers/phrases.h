// The working's words: records set down as documents in the books' terms.
// Every Chinese text of the working is in these files, one place to
// translate; the writers then set the documents in each notation.
#pragma once

#include "working/decodeworking.h"
#include "working/encodeworking.h"
#include "writers/document.h"

namespace tessarin {

Document phrase(const EncodeWorking& working);
Document phrase(const DecodeWorking& working);

// The names of the directions, as the window and the working give them:
// "就近舍入（偶数）", …, "恒置1（非 IEEE 754）".
Text directionname(Direction direction);
// "单精度", "双精度".
Text precisionname(Precision precision);

} // namespace tessarin
