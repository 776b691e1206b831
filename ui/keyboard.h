// Return and Enter press a focused button, as Space does. The buttons stay
// neither default nor auto-default, so Return in a field still does nothing.
#pragma once

class QAbstractButton;

void pressonreturn(QAbstractButton* button);
