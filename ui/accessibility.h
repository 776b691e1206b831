// What assistive tools see of the window beyond the toolkit's defaults.
#pragma once

class QLabel;
class QWidget;

// A top-level widget as a window (not a bare client area), named by its title.
void describewindow(QWidget* window);

// The output as static text whose name is its current text ("输出" while it is
// empty), described as the output unless the label carries a description of
// its own, with a Text interface over what it shows.
void exposeoutput(QLabel* output);
