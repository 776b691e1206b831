// The writers of a working: one notation each, from the same document.
#pragma once

#include "writers/document.h"

#include <optional>
#include <string_view>

namespace tessarin {

enum class Writer { text, html, markdown, latex };

// "text", "markdown", "latex" (and "html"), as the command line names them.
std::optional<Writer> writernamed(std::string_view name);

// What 全部复制 copies: lines of text, tables in aligned columns.
Text plaintext(const Document& document);
// Rich text for the window and the clipboard: Qt's HTML subset, the fields
// in the banner's colours, bits in a fixed-width face, powers raised.
Text html(const Document& document);
// CommonMark with GitHub's tables; powers as <sup>.
Text markdown(const Document& document);
// A whole document for XeLaTeX with ctex.
Text latex(const Document& document);

Text write(const Document& document, Writer writer);

} // namespace tessarin
