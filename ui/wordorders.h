// The four word orders as the menus name them, the way field devices' tools do.
#pragma once

#include "formats/wordorder.h"

#include <QString>

inline QString wordordercaption(tessarin::WordOrder order) {
    switch (order) {
    case tessarin::WordOrder::abcd:
        return QStringLiteral("ABCD（大端，高字在前）");
    case tessarin::WordOrder::cdab:
        return QStringLiteral("CDAB（字交换）");
    case tessarin::WordOrder::badc:
        return QStringLiteral("BADC（字节交换）");
    case tessarin::WordOrder::dcba:
        return QStringLiteral("DCBA（小端，内存顺序）");
    }
    return {};
}
