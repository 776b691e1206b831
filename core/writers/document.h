// A working as a document that knows nothing of its output: headings, lines
// of spans and tables, with the few kinds of span the books' notation needs.
// The phrasing turns records into one; each writer sets one down in its own
// notation, so a new output is one small writer.
#pragma once

#include "text/text.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace tessarin {

// How a span is set apart: the bit fields' colours, and the bits the
// rounding looks at.
enum class Tone { plain, sign, exponent, fraction, guard, round, sticky };

struct Span {
    enum class Kind {
        text,   // words and numbers
        code,   // digits to be read column by column: bits, hex; never broken
        power,  // base and exponent, set as a superscript: 2^-126
        strong, // the words a line turns on
    };
    Kind kind = Kind::text;
    Text text; // a power's base
    Text exponent;
    Tone tone = Tone::plain;
};

inline Span words(Text text) {
    return {Span::Kind::text, std::move(text), {}, Tone::plain};
}
inline Span code(Text digits, Tone tone = Tone::plain) {
    return {Span::Kind::code, std::move(digits), {}, tone};
}
inline Span power(Text base, Text exponent) {
    return {Span::Kind::power, std::move(base), std::move(exponent), Tone::plain};
}
inline Span strong(Text text) {
    return {Span::Kind::strong, std::move(text), {}, Tone::plain};
}

using Line = std::vector<Span>;

struct Block {
    enum class Kind {
        title,    // the working's name, once at the top
        heading,  // a step: "3. 规格化"
        line,     // one line of a step
        decision, // the line a step turns on, set apart
        table,    // rows of cells, columns aligned
    };
    Kind kind = Kind::line;
    Line line;                           // all but a table
    std::vector<std::vector<Line>> rows; // a table's rows, each of cells
};

class Document {
public:
    void title(Text text) { blocks_.push_back({Block::Kind::title, {words(std::move(text))}, {}}); }
    void heading(Text text) {
        blocks_.push_back({Block::Kind::heading, {words(std::move(text))}, {}});
    }
    void line(Line spans) { blocks_.push_back({Block::Kind::line, std::move(spans), {}}); }
    void line(Text text) { line(Line{words(std::move(text))}); }
    void decision(Line spans) { blocks_.push_back({Block::Kind::decision, std::move(spans), {}}); }
    void table(std::vector<std::vector<Line>> rows) {
        blocks_.push_back({Block::Kind::table, {}, std::move(rows)});
    }

    const std::vector<Block>& blocks() const { return blocks_; }

private:
    std::vector<Block> blocks_;
};

// The text of a line as plain characters, powers as 2^-126.
Text plainline(const Line& line);

} // namespace tessarin
