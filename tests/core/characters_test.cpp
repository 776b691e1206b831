// Blanks, invisible characters and look-alike minus signs: every reader sees
// a text as it shows, the mantissa, the power and the bit fields alike.
#include "conversion/conversion.h"
#include "formats/single.h"
#include "numbers/primitives.h"
#include "text/characters.h"
#include "texts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace tessarin;
using tessarin::testing::utf8;

namespace {

// Every space separator and the tab.
const std::vector<Text> blanks = {u"\t",     u" ",      u"\u00A0", u"\u1680", u"\u2000", u"\u2001",
                                  u"\u2002", u"\u2003", u"\u2004", u"\u2005", u"\u2006", u"\u2007",
                                  u"\u2008", u"\u2009", u"\u200A", u"\u202F", u"\u205F", u"\u3000"};

// Format characters that show nothing.
const std::vector<Text> invisibles = {
    u"\u200B", u"\u200C", u"\u200D", u"\u200E", u"\u200F", u"\u202A", u"\u202B",
    u"\u202C", u"\u202D", u"\u202E", u"\u2060", u"\u2061", u"\u2062", u"\u2063",
    u"\u2064", u"\u2066", u"\u2067", u"\u2068", u"\u2069", u"\u061C", u"\uFEFF"};

// A text as pasted from elsewhere, and the text it shows.
struct Dressed {
    Text pasted, shown;
};

// `text` with each blank before it, each invisible character before, inside
// and after it, and, where it has a '-', each look-alike minus in its place.
std::vector<Dressed> dressings(const Text& text) {
    std::vector<Dressed> all;
    for (const Text& b : blanks)
        all.push_back({b + text, text});
    for (const Text& v : invisibles) {
        all.push_back({v + text, text});
        all.push_back({text.substr(0, 1) + v + text.substr(1), text});
        all.push_back({text + v, text});
    }
    if (auto minus = text.find(u'-'); minus != Text::npos)
        for (char16_t look : {u'\u2212', u'\uFF0D'}) {
            Text pasted = text;
            pasted[minus] = look;
            all.push_back({pasted, text});
        }
    return all;
}

// Bit fields skip no blank (a blank is a 0 bit, whichever blank it is), so
// they get only the invisible characters.
std::vector<Dressed> invisibledressings(const Text& text) {
    std::vector<Dressed> all;
    for (const Dressed& d : dressings(text))
        if (hasinvisible(d.pasted))
            all.push_back(d);
    return all;
}

Text bits(const EncodeOutcome& outcome) {
    return outcome.message ? u"message" : Text(outcome.bits());
}

Text shown(const DecodeOutcome& outcome) {
    return outcome.message ? u"message" : Text(outcome.output());
}

} // namespace

TEST(Characters, TheMantissaReadsAsItShows) {
    for (Text mantissa : {u"2.5", u"7", u"-7", u"3.14159", u"-0x1.8p1", u"1e-3", u"-2.5E+2"})
        for (const Dressed& d : dressings(mantissa)) {
            SCOPED_TRACE(utf8(d.pasted));
            EXPECT_EQ(numval(d.pasted), numval(d.shown));
            EXPECT_EQ(bits(encodesingle({u"+", d.pasted, u"0"})),
                      bits(encodesingle({u"+", d.shown, u"0"})));
        }
}

TEST(Characters, ThePowerReadsAsItShows) {
    for (Text power : {u"2", u"-2", u"10", u"-45"})
        for (const Dressed& d : dressings(power)) {
            SCOPED_TRACE(utf8(d.pasted));
            EXPECT_EQ(bits(encodesingle({u"+", u"1", d.pasted})),
                      bits(encodesingle({u"+", u"1", d.shown})));
        }
}

TEST(Characters, TheBitFieldsReadAsTheyShow) {
    const Text sign = u"0", exponent = u"10000000", fraction = u"10010010000111111010000";
    for (int field = 0; field < 3; ++field)
        for (const Dressed& d : invisibledressings(field == 0   ? sign
                                                   : field == 1 ? exponent
                                                                : fraction)) {
            SCOPED_TRACE(utf8(d.pasted));
            BinaryFields pasted{sign, exponent, fraction};
            (field == 0   ? pasted.signbit
             : field == 1 ? pasted.exponentbits
                          : pasted.fractionbits) = d.pasted;
            EXPECT_EQ(shown(decodesingle(pasted)), u"+3.14159");
            EXPECT_EQ(Single::fromfields(pasted.signbit, pasted.exponentbits, pasted.fractionbits),
                      Single(0x40490FD0));
        }
    for (const Text& b : blanks) { // every blank is the 0 bit that a space is
        SCOPED_TRACE(utf8(b));
        EXPECT_EQ(shown(decodesingle({u"0", u"1000000" + b, fraction})),
                  shown(decodesingle({u"0", u"1000000 ", fraction})));
    }
}

TEST(Characters, AnOverrideNeitherReordersNorCutsTheNumber) {
    EXPECT_EQ(bits(encodesingle({u"+", u"3\u202E.14", u"0"})),
              bits(encodesingle({u"+", u"3.14", u"0"})));
    EXPECT_EQ(bits(encodesingle({u"\u200E-", u"\u3000３．１４", u"\u3000２"})),
              bits(encodesingle({u"-", u"3.14", u"2"})));
}

// The documented reading stays: a text that is no number reads 0.
TEST(Characters, ATextThatIsNoNumberStillReadsZero) {
    for (Text text : {u"\u200B", u"\u3000", u"\u2212", u"a\u200B1", u"\u00A0\u00A0", u"\uFEFFx"}) {
        SCOPED_TRACE(utf8(text));
        EXPECT_EQ(numval(text), 0);
    }
    EXPECT_EQ(charval(u'\u200E'), 0);
}
