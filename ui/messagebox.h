// How the window shows a Message. Form1 takes a MessageShower, so tests can
// record Messages instead of running a modal loop.
#pragma once

#include "conversion/conversion.h"

#include <functional>

class QWidget;

using MessageShower = std::function<void(QWidget* parent, const tessarin::Message& message)>;

// A modal box over `parent`: stop-sign icon, the prompt, the title, one
// button, 确定 once the application is set up (application.h).
void showmessagebox(QWidget* parent, const tessarin::Message& message);
