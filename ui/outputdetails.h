// The output label's details on demand: after each conversion a tooltip (and
// the same text as its accessible description) from the core, and the menu
// items 复制十六进制 and 复制精确值 next to 复制.
#pragma once

#include "singledetails.h"

#include <QObject>
#include <QString>
#include <optional>

class QAction;
class QLabel;

class OutputDetails : public QObject {
public:
    // Adds the two copy items to `label`'s menu; owned by the label.
    explicit OutputDetails(QLabel* label);

    // Describes the single just converted (nothing when the bit fields hold
    // no whole pattern); kept until the next conversion succeeds, as the output is.
    void show(const std::optional<tessarin::SingleDetails>& details);

private:
    QLabel* label;
    QAction* copyhex;
    QAction* copyexact;
    QString hex, exact;
};
