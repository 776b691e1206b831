#include "writers/writers.h"

namespace tessarin {
namespace {

// A tone's colour; the rounding's bits also bold and underlined.
Text style(Tone tone) {
    const ToneColour* colour = tonecolour(tone);
    if (!colour)
        return {};
    // Appended piece by piece: GCC 12 misreads literal + text at -O3.
    Text out = u"color:#";
    out += colour->hex;
    out += u';';
    if (tone == Tone::guard || tone == Tone::round || tone == Tone::sticky)
        out += u"font-weight:bold;text-decoration:underline;";
    return out;
}

Text escaped(const Text& text) {
    Text out;
    for (char16_t c : text) {
        if (c == u'<')
            out += u"&lt;";
        else if (c == u'>')
            out += u"&gt;";
        else if (c == u'&')
            out += u"&amp;";
        else
            out += c;
    }
    return out;
}

// A product is one term, "1.49 × 10^-9", "(2 - 2^-23) × 2^127": no line
// breaks beside its sign.
Text bound(Text text) {
    for (std::size_t at = 0; (at = text.find(u" × ", at)) != Text::npos; at += 3)
        text.replace(at, 3, u"\u00a0×\u00a0");
    return text;
}

Text spans(const Line& line) {
    Text out;
    for (const Span& span : line) {
        switch (span.kind) {
        case Span::Kind::text:
            out += bound(escaped(span.text));
            break;
        case Span::Kind::code:
            out +=
                u"<span style=\"font-family:'DejaVu Sans Mono',Consolas,monospace;white-space:pre;";
            out += style(span.tone);
            out += u"\">";
            out += escaped(span.text);
            out += u"</span>";
            break;
        case Span::Kind::power:
            out += u"<span style=\"white-space:nowrap;\">" + escaped(span.text) + u"<sup>" +
                   escaped(span.exponent) + u"</sup></span>";
            break;
        case Span::Kind::strong:
            out += u"<b>" + escaped(span.text) + u"</b>";
            break;
        }
    }
    return out;
}

} // namespace

Text html(const Document& document) {
    // The charset said: a word processor pasting it reads UTF-8, not Latin-1.
    Text out = u"<html><head><meta charset=\"utf-8\"></head><body>";
    for (const Block& block : document.blocks()) {
        switch (block.kind) {
        case Block::Kind::title:
            out += u"<h2>" + spans(block.line) + u"</h2>";
            break;
        case Block::Kind::heading:
            out +=
                u"<h3 style=\"margin-top:12px;margin-bottom:4px;\">" + spans(block.line) + u"</h3>";
            break;
        case Block::Kind::line:
            out += u"<p style=\"margin:2px 0;\">" + spans(block.line) + u"</p>";
            break;
        case Block::Kind::decision:
            out += u"<p style=\"margin:4px 0;background-color:rgba(199,124,18,40);\"><b>" +
                   spans(block.line) + u"</b></p>";
            break;
        case Block::Kind::table:
            out += u"<table cellspacing=\"0\" cellpadding=\"2\" style=\"margin-left:16px;\">";
            for (const auto& row : block.rows) {
                out += u"<tr>";
                // A row of one cell spans the others.
                Text span = row.size() == 1 ? u" colspan=\"9\"" : u"";
                for (const Line& cell : row)
                    out +=
                        u"<td" + span +
                        u" style=\"padding-right:14px;white-space:pre;vertical-align:middle;\">" +
                        spans(cell) + u"</td>";
                out += u"</tr>";
            }
            out += u"</table>";
            break;
        }
    }
    return out + u"</body></html>";
}

} // namespace tessarin
