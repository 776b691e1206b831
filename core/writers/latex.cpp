#include "writers/writers.h"

#include <algorithm>
#include <string>

namespace tessarin {
namespace {

Text escaped(const Text& text) {
    Text out;
    for (char16_t c : text) {
        switch (c) {
        case u'\\':
            out += u"\\textbackslash{}";
            break;
        case u'{':
        case u'}':
        case u'$':
        case u'&':
        case u'#':
        case u'_':
        case u'%':
            out += u'\\';
            out += c;
            break;
        case u'^':
            out += u"\\^{}";
            break;
        case u'~':
            out += u"\\~{}";
            break;
        case u'→':
            out += u"$\\rightarrow$";
            break;
        case u'×':
            out += u"$\\times$";
            break;
        case u'÷':
            out += u"$\\div$";
            break;
        case u'≈':
            out += u"$\\approx$";
            break;
        case u'≤':
            out += u"$\\le$";
            break;
        case u'≥':
            out += u"$\\ge$";
            break;
        case u'⊕':
            out += u"$\\oplus$";
            break;
        case u'∞':
            out += u"$\\infty$";
            break;
        case u'Δ':
            out += u"$\\Delta$";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::u16string_view colour(Tone tone) {
    switch (tone) {
    case Tone::sign:
        return u"signfield";
    case Tone::exponent:
        return u"exponentfield";
    case Tone::fraction:
        return u"fractionfield";
    case Tone::guard:
    case Tone::round:
    case Tone::sticky:
        return u"roundingbit";
    case Tone::plain:
        break;
    }
    return u"";
}

Text spans(const Line& line) {
    Text out;
    for (const Span& span : line) {
        switch (span.kind) {
        case Span::Kind::text:
            out += escaped(span.text);
            break;
        case Span::Kind::code: {
            Text digits = u"\\texttt{" + escaped(span.text) + u"}";
            out += span.tone == Tone::plain
                       ? digits
                       : u"\\textcolor{" + Text(colour(span.tone)) + u"}{" + digits + u"}";
            break;
        }
        case Span::Kind::power:
            out += u"$\\mathrm{" + escaped(span.text) + u"}^{" + escaped(span.exponent) + u"}$";
            break;
        case Span::Kind::strong:
            out += u"\\textbf{" + escaped(span.text) + u"}";
            break;
        }
    }
    return out;
}

} // namespace

Text latex(const Document& document) {
    Text out = u"\\documentclass{ctexart}\n"
               u"\\usepackage[margin=2cm]{geometry}\n"
               u"\\usepackage{xcolor}\n"
               u"\\definecolor{signfield}{HTML}{D0503F}\n"
               u"\\definecolor{exponentfield}{HTML}{25A383}\n"
               u"\\definecolor{fractionfield}{HTML}{4F86C9}\n"
               u"\\definecolor{roundingbit}{HTML}{C77C12}\n"
               u"\\setlength{\\parindent}{0pt}\n"
               u"\\begin{document}\n";
    for (const Block& block : document.blocks()) {
        switch (block.kind) {
        case Block::Kind::title:
            out += u"\\section*{" + spans(block.line) + u"}\n";
            break;
        case Block::Kind::heading:
            out += u"\\subsection*{" + spans(block.line) + u"}\n";
            break;
        case Block::Kind::line:
            out += spans(block.line) + u"\\par\n";
            break;
        case Block::Kind::decision:
            out += u"\\fcolorbox{roundingbit}{roundingbit!12}{\\textbf{" + spans(block.line) +
                   u"}}\\par\n";
            break;
        case Block::Kind::table: {
            std::size_t width = 0;
            for (const auto& row : block.rows)
                width = std::max(width, row.size());
            out += u"\\begin{tabular}{" + Text(width, u'l') + u"}\n";
            std::string count = std::to_string(width);
            Text columns(count.begin(), count.end());
            for (const auto& row : block.rows) {
                if (row.size() == 1) { // a row of one cell spans the others
                    out += u"\\multicolumn{" + columns + u"}{l}{" + spans(row[0]) + u"} \\\\\n";
                    continue;
                }
                for (std::size_t i = 0; i < row.size(); ++i)
                    out += (i ? u" & " : u"") + spans(row[i]);
                out += u" \\\\\n";
            }
            out += u"\\end{tabular}\\par\n";
            break;
        }
        }
    }
    return out + u"\\end{document}\n";
}

} // namespace tessarin
