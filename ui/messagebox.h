// How the window shows a Message. Form1 takes a MessageShower, so tests can
// record Messages instead of running a modal loop.
#pragma once

#include "conversion.h"

#include <QString>
#include <functional>
#include <string_view>

class QWidget;

using MessageShower = std::function<void(QWidget* parent, const tessarin::Message& message)>;

// A modal box over `parent`: stop-sign icon, the prompt, the title, one 确定 button.
void showmessagebox(QWidget* parent, const tessarin::Message& message);

inline QString qtext(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}
