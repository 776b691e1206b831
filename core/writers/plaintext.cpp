#include "writers/writers.h"

#include <algorithm>

namespace tessarin {
namespace {

// Columns on a terminal: CJK characters and full-width forms take two.
std::size_t columns(const Text& text) {
    std::size_t n = 0;
    for (char16_t c : text)
        n += (c >= 0x1100 &&
              (c <= 0x115F || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
               (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
               (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6)))
                 ? 2
                 : 1;
    return n;
}

} // namespace

Text plainline(const Line& line) {
    Text out;
    for (const Span& span : line) {
        out += span.text;
        if (span.kind == Span::Kind::power)
            out += u"^" + span.exponent;
    }
    return out;
}

Text plaintext(const Document& document) {
    Text out;
    for (const Block& block : document.blocks()) {
        switch (block.kind) {
        // Appended piece by piece: GCC 12 misreads a literal joined before a text at -O3.
        case Block::Kind::title:
            out.append(plainline(block.line)).append(u"\n");
            break;
        case Block::Kind::heading:
            out.append(u"\n").append(plainline(block.line)).append(u"\n");
            break;
        case Block::Kind::line:
            out.append(plainline(block.line)).append(u"\n");
            break;
        case Block::Kind::decision:
            out.append(u"→ ").append(plainline(block.line)).append(u"\n");
            break;
        case Block::Kind::table: {
            std::vector<std::size_t> widths;
            for (const auto& row : block.rows) // a row of one cell spans the others
                for (std::size_t i = 0; row.size() > 1 && i < row.size(); ++i) {
                    widths.resize(std::max(widths.size(), row.size()));
                    widths[i] = std::max(widths[i], columns(plainline(row[i])));
                }
            for (const auto& row : block.rows) {
                Text text = u"    ";
                for (std::size_t i = 0; i < row.size(); ++i) {
                    Text cell = plainline(row[i]);
                    text += cell;
                    if (i + 1 < row.size())
                        text += Text(widths[i] - columns(cell) + 2, u' ');
                }
                out.append(text).append(u"\n");
            }
            break;
        }
        }
    }
    return out;
}

std::optional<Writer> writernamed(std::string_view name) {
    if (name == "text")
        return Writer::text;
    if (name == "html")
        return Writer::html;
    if (name == "markdown")
        return Writer::markdown;
    if (name == "latex")
        return Writer::latex;
    return std::nullopt;
}

Text write(const Document& document, Writer writer) {
    switch (writer) {
    case Writer::html:
        return html(document);
    case Writer::markdown:
        return markdown(document);
    case Writer::latex:
        return latex(document);
    case Writer::text:
        break;
    }
    return plaintext(document);
}

} // namespace tessarin
