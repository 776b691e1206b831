// What assistive tools see of the output: static text whose name is its
// current text ("输出" while it is empty), described as the output unless the
// label carries a description of its own, with a Text interface over what it
// shows, and its menu as an action bound to the output's menu key.
#pragma once

class QAccessibleInterface;
class OutputLabel;

QAccessibleInterface* outputaccessible(OutputLabel* label);
