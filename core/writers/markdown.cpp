#include "writers/writers.h"

#include <algorithm>

namespace tessarin {
namespace {

// Characters that CommonMark would read as markup.
Text escaped(const Text& text, bool incell) {
    Text out;
    for (char16_t c : text) {
        if (c == u'\\' || c == u'*' || c == u'_' || c == u'`' || c == u'<' || c == u'[' ||
            c == u']' || (incell && c == u'|'))
            out += u'\\';
        out += c;
    }
    return out;
}

Text spans(const Line& line, bool incell = false) {
    Text out;
    for (const Span& span : line) {
        switch (span.kind) {
        case Span::Kind::text:
            out += escaped(span.text, incell);
            break;
        case Span::Kind::code:
            // Spans side by side (a field's bits and the next's, G R S) make
            // one: two backticks together would open a code span of their own.
            if (&span != &line.front() && (&span - 1)->kind == Span::Kind::code)
                out.pop_back(); // the closing backtick
            else
                out += u'`';
            out += span.text;
            out += u'`';
            break;
        case Span::Kind::power:
            out +=
                escaped(span.text, incell) + u"<sup>" + escaped(span.exponent, incell) + u"</sup>";
            break;
        case Span::Kind::strong:
            out += u"**" + escaped(span.text, incell) + u"**";
            break;
        }
    }
    return out;
}

} // namespace

Text markdown(const Document& document) {
    Text out;
    bool inparagraph = false;
    auto endparagraph = [&] {
        if (inparagraph)
            out += u"\n\n";
        inparagraph = false;
    };
    for (const Block& block : document.blocks()) {
        switch (block.kind) {
        case Block::Kind::title:
            endparagraph();
            out += u"# " + spans(block.line) + u"\n\n";
            break;
        case Block::Kind::heading:
            endparagraph();
            out += u"## " + spans(block.line) + u"\n\n";
            break;
        case Block::Kind::line:
            // Lines of one step stay one paragraph, each on its own line.
            out += (inparagraph ? u"\\\n" : u"") + spans(block.line);
            inparagraph = true;
            break;
        case Block::Kind::decision:
            endparagraph();
            // Its strong words are bold: the whole line in ** would undo them.
            out += u"> " + spans(block.line) + u"\n\n";
            break;
        case Block::Kind::table: {
            endparagraph();
            std::size_t width = 0;
            for (const auto& row : block.rows)
                width = std::max(width, row.size());
            // A table needs a header row; the working's tables have none, so
            // it is left empty and every row stays a row.
            out += u"|";
            for (std::size_t i = 0; i < width; ++i)
                out += u"   |";
            out += u"\n|";
            for (std::size_t i = 0; i < width; ++i)
                out += u" --- |";
            out += u"\n";
            for (const auto& row : block.rows) {
                out += u"|";
                // Appended piece by piece: GCC 12 misreads the joined text at -O3.
                for (std::size_t i = 0; i < width; ++i) {
                    out += u' ';
                    if (i < row.size())
                        out += spans(row[i], true);
                    out += u" |";
                }
                out += u"\n";
            }
            out += u"\n";
            break;
        }
        }
    }
    if (inparagraph)
        out += u"\n";
    return out;
}

} // namespace tessarin
