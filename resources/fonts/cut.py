#!/usr/bin/python3
"""Cuts the window's two faces from the installed Noto CJK SC collections.

Tessarin Song (the text fields and "E"): Noto Serif CJK SC, printable ASCII
only, with the half-width forms of every character baked into the character
map, so that a digit is half an em as in a Song face and 23 of them fit
Text6.

Tessarin Hei (captions, output, message boxes): Noto Sans CJK SC, printable
ASCII, the Latin-1 letters and every other character that the window's own
texts use, found in the string literals of ui/ and of the core's Messages
(the arithmetic's operands' too), and the names of the rounding directions
and precisions that the windows offer. With the
Latin-1 letters fontconfig counts the face as Latin, and the toolkit then draws
the captions' Han runs with the same font engine as their ASCII instead of
setting up a second one before the first paint.

Both drop the glyph substitutions, so no locale can switch a glyph to its
Japanese, Korean or Traditional form, and both set their line metrics to the
em box, so a caption's line is no taller than its glyphs. Renamed as the SIL
Open Font License asks (no Reserved Font Name). Needs python3-fonttools and
fonts-noto-cjk; run it again whenever a caption or message changes:
    resources/fonts/cut.py
"""
import pathlib
import re

from fontTools import subset
from fontTools.pens.boundsPen import BoundsPen
from fontTools.ttLib import TTCollection, TTFont

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
NOTO = pathlib.Path("/usr/share/fonts/opentype/noto")
ASCII = "".join(chr(c) for c in range(0x20, 0x7F))
LATIN1 = "".join(chr(c) for c in range(0xC0, 0x100))  # fontconfig's test for English
# Texts drawn in the window that no literal here holds: the message box's
# button, whose caption comes from the toolkit's translations, and the
# ellipsis the core writes where it cuts a long exact value.
EXTRA = "确定…"

LICENCE = ("This Font Software is licensed under the SIL Open Font License, Version 1.1. "
           "This license is available with a FAQ at: https://openfontlicense.org")


def windowtexts():
    """Every non-ASCII character inside a string literal of the window's sources."""
    sources = sorted((ROOT / "ui").rglob("*.cpp")) + sorted((ROOT / "ui").rglob("*.h"))
    # The core's Messages, which the window's message boxes show.
    sources += [ROOT / "core" / "conversion" / "conversion.h", ROOT / "core" / "conversion" / "messages.h",
                ROOT / "core" / "arithmetic" / "operand.h", ROOT / "core" / "writers" / "choicenames.cpp"]
    chars = set(EXTRA)
    for path in sources:
        code = re.sub(r"//[^\n]*", "", path.read_text(encoding="utf-8"))
        for literal in re.findall(r'"((?:[^"\\\n]|\\.)*)"', code):
            chars.update(c for c in literal if ord(c) > 0x7E)
    return "".join(sorted(chars))


def scface(collection):
    """The Simplified Chinese member of a Noto CJK collection."""
    for index in range(len(TTCollection(collection, lazy=True).fonts)):
        font = TTFont(collection, fontNumber=index, lazy=False)
        if font["name"].getDebugName(1).endswith(" SC"):
            return font
    raise SystemExit(f"no SC face in {collection}")


def halfwidth(font):
    """Maps every character to the glyph its 'hwid' feature would choose."""
    gsub = font["GSUB"].table
    swap = {}
    for record in gsub.FeatureList.FeatureRecord:
        if record.FeatureTag != "hwid":
            continue
        for index in record.Feature.LookupListIndex:
            for table in gsub.LookupList.Lookup[index].SubTable:
                swap.update(getattr(table, "mapping", {}))
    for table in font["cmap"].tables:
        for code, glyph in table.cmap.items():
            table.cmap[code] = swap.get(glyph, glyph)


def emboxmetrics(font, widen):
    """Line metrics of the em box (880 up, 120 down); widened to every glyph if `widen`,
    for a face that shows whatever is typed."""
    glyphs = font.getGlyphSet()
    top, bottom = 880, -120
    for name in font.getGlyphOrder() if widen else []:
        pen = BoundsPen(glyphs)
        glyphs[name].draw(pen)
        if pen.bounds:
            bottom, top = min(bottom, pen.bounds[1]), max(top, pen.bounds[3])
    top, bottom = int(round(top)), int(round(bottom))
    hhea, os2 = font["hhea"], font["OS/2"]
    hhea.ascent, hhea.descent, hhea.lineGap = top, bottom, 0
    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = top, bottom, 0
    os2.usWinAscent, os2.usWinDescent = top, -bottom
    os2.version = max(os2.version, 4)
    os2.fsSelection |= 1 << 7  # USE_TYPO_METRICS


def rename(font, family, postscript, origin):
    name = font["name"]
    copyright = name.getDebugName(0)
    name.names = []
    for nameid, text in {
        0: f"{copyright} Modified for Tessarin: subset, renamed.",
        1: family,
        2: "Regular",
        3: f"1.000;TSRN;{postscript}",
        4: family,
        5: "Version 1.000",
        6: postscript,
        10: f"A subset of {origin} for the Tessarin window, under the SIL Open Font License.",
        13: LICENCE,
        14: "https://openfontlicense.org",
    }.items():
        name.setName(text, nameid, 3, 1, 0x409)
    cff = font["CFF "].cff
    cff.fontNames = [postscript]
    top = cff.topDictIndex[0]
    top.FullName = family
    top.FamilyName = family
    head = font["head"]
    head.created = head.modified = 0x0E0B7A80  # fixed, so a new cut of the same texts is identical


def cut(collection, chars, family, postscript, origin, typed):
    font = scface(collection)
    if typed:
        halfwidth(font)
    options = subset.Options()
    options.layout_features = ["kern"]
    options.drop_tables += ["GSUB", "BASE", "VORG", "vhea", "vmtx", "DSIG"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted({ord(c) for c in chars}))
    subsetter.subset(font)
    emboxmetrics(font, widen=typed)
    rename(font, family, postscript, origin)
    font.recalcTimestamp = False
    out = HERE / f"{postscript}.otf"
    font.save(out)
    print(f"{out.name}: {len(chars)} characters, {out.stat().st_size} bytes")


def main():
    cut(NOTO / "NotoSerifCJK-Regular.ttc", ASCII, "Tessarin Song", "TessarinSong-Regular",
        "Noto Serif CJK SC", typed=True)
    cut(NOTO / "NotoSansCJK-Regular.ttc", ASCII + LATIN1 + windowtexts(), "Tessarin Hei",
        "TessarinHei-Regular", "Noto Sans CJK SC", typed=False)


if __name__ == "__main__":
    main()
