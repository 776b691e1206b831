// The names of the choices a working is made under, as the windows offer
// them and the workings say them; the window's shipped face holds them
// (resources/fonts/cut.py reads this file).
#include "writers/phrases.h"

namespace tessarin {

Text directionname(Direction direction) {
    switch (direction) {
    case Direction::nearesteven:
        return u"就近舍入（偶数）";
    case Direction::towardzero:
        return u"向零舍入";
    case Direction::up:
        return u"向正无穷舍入";
    case Direction::down:
        return u"向负无穷舍入";
    case Direction::nearestaway:
        return u"0舍1入（非 IEEE 754）";
    case Direction::jam:
        return u"恒置1（非 IEEE 754）";
    }
    return {};
}

Text precisionname(Precision precision) {
    return precision == Precision::single ? u"单精度" : u"双精度";
}

} // namespace tessarin
