// The window's faces. Two fonts compiled into the program (resources/fonts)
// come before the installed faces, which stay as fallback for anything typed:
// a Song face with half-width ASCII for the fields, and a Simplified Chinese
// sans face holding the captions' and messages' characters.
#pragma once

#include <QFont>

// The fields' and Label1's font, "宋体" at 14.25 pt: SimSun first on Windows,
// the shipped Song face first elsewhere.
QFont fieldfont();

// The window's default font, the shipped sans face at 9 pt, fixed so that the
// pixel layout holds whatever the desktop sets.
QFont captionfont();

// The working's text in 转换步骤: the installed Simplified Chinese sans face
// at 10.5 pt. The shipped faces hold the window's own characters only; a
// working set in them would take the rest from a fallback face, each line as
// high as the faces it happens to mix.
QFont workingfont();

// Makes captionfont() the application's font, which message boxes use.
void setapplicationfont();

// Puts off the platform's whole font configuration, which only the
// installed faces need, until finishfontsetup(): the first paint draws the
// shipped faces alone. Call before the QApplication is made, on its thread.
void deferfontsetup();

// Reads the configuration deferfontsetup() put off, with the fallbacks for
// typed characters the shipped faces lack, and repaints the windows if the
// shipped faces look different under it: once it is known to be readable in
// a bounded time, the shipped faces alone staying where it is not. Nothing
// when nothing was put off.
void finishfontsetup();
