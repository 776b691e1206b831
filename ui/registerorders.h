// The register orders as the menus name them, the way field devices' tools
// do: the core's letters, then what the order is.
#pragma once

#include "formats/registerorder.h"
#include "qtext.h"

#include <QString>

// For a single's four bytes ("CDAB（字交换）") or a double's eight ("GHEFCDAB（字交换）").
inline QString ordercaption(tessarin::RegisterOrder order, int bytes = 4) {
    const char16_t* what = u"";
    switch (order) {
    case tessarin::RegisterOrder::bigendian:
        what = u"（大端，高字在前）";
        break;
    case tessarin::RegisterOrder::wordswapped:
        what = u"（字交换）";
        break;
    case tessarin::RegisterOrder::byteswapped:
        what = u"（字节交换）";
        break;
    case tessarin::RegisterOrder::littleendian:
        what = u"（小端，内存顺序）";
        break;
    }
    return qtext(tessarin::ordername(order, bytes)) + QString::fromUtf16(what);
}
