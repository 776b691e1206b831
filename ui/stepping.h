// 下一个浮点数 (Ctrl+Up) and 上一个浮点数 (Ctrl+Down) for the three bit fields:
// the pattern they hold replaced by the next larger or next smaller single,
// IEEE 754 nextUp and nextDown. Both are disabled, and their keys do nothing,
// while the fields hold no complete pattern or the pattern has no such neighbour.
#pragma once

#include "bitfields.h"

#include <QList>
#include <QObject>

class QAction;

class Stepping : public QObject {
    Q_OBJECT

public:
    explicit Stepping(BitFields* fields);

    // Both items, for the fields' context menus.
    QList<QAction*> actions() const { return {next, previous}; }

signals:
    void stepped(); // the fields now hold the neighbour

private:
    void follow(std::optional<tessarin::Single> pattern);
    void step(bool up);

    BitFields* fields;
    QAction* next;
    QAction* previous;
};
