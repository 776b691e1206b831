// The copies of a working a student hands in: both texts on the clipboard,
// a PDF or Markdown file, a printed page; each sets down the same document.
#pragma once

#include "writers/document.h"

#include <QString>

class QFont;
class QWidget;

// Plain text (the text writer) and rich text (text/html, the rich-text
// writer) at once, so that a word processor pastes it formatted.
void copyworking(const tessarin::Document& document);

// Writes the file at `path`, as its suffix says: ".md" Markdown, else PDF
// typeset in `font`. False, with the reason, when it cannot: a file already
// there then stays as it was.
bool saveworking(const tessarin::Document& document, const QString& path, const QFont& font,
                 QString* reason = nullptr);

// Prints through the desktop's print dialog over `parent`.
void printworking(const tessarin::Document& document, const QFont& font, QWidget* parent);
