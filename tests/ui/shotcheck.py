#!/usr/bin/python3
"""Checks a screenshot of the window after "+ 1 E 0" and 二进制, as a user sees it.

    shotcheck.py SHOT SCALE BANNER-PNG [PATTERN]

- Every digit written into Text4, Text5, Text6 and Label2 is drawn whole, on
  one line, clear of the edges of the room inside the field's border.
- Each frame's border line lies above and left of its fields, and its
  caption's ink ends at least 2 px above the first field.
- The banner is its bitmap laid over the window colour, pixel for pixel, where
  the scale is whole (no white block on a dark palette, not blurred at 2), and
  its 32 cells show the pattern: a 1 bit filled in its field's colour, a 0 bit
  outlined in it, sharp-edged where the scale is whole.
With PATTERN (32 binary digits, or "-" for none complete) only the banner is
checked, its cells against PATTERN; with "-" every cell is a faint outline.
Prints what failed and exits 1, or exits 0.
"""
import sys

from PIL import Image

# The control table in device-independent pixels: (left, top, width, height).
FRAMES = {
    "Frame1": ((8, 88, 273, 49), ["Text1", "Text2", "Label1", "Text3"]),
    "Frame2": ((8, 144, 273, 97), ["Text4", "Text5", "Text6"]),
    "Frame3": ((8, 248, 273, 73), ["Label2"]),
}
CONTROLS = {
    "Text1": (8, 16, 18, 25), "Text2": (40, 16, 137, 25), "Label1": (192, 16, 17, 25),
    "Text3": (216, 16, 41, 25), "Text4": (16, 16, 17, 25), "Text5": (56, 16, 89, 25),
    "Text6": (16, 56, 241, 29), "Label2": (8, 16, 257, 49),
}
WRITTEN = {"Text4": "0", "Text5": "01111111", "Text6": "0" * 23,
           "Label2": "00111111100000000000000000000000"}
# A digit's advance and the line's height in the window's faces, in device-independent
# pixels: Tessarin Song at 14.25 pt (19 px, half-width digits), Tessarin Hei at 9 pt.
ADVANCE = {"Text4": 9.5, "Text5": 9.5, "Text6": 9.5, "Label2": 12 * 0.555}
LINEHEIGHT = {"Text4": 22, "Text5": 22, "Text6": 22, "Label2": 12}
INK = 96  # a channel this far from the background is a glyph's ink
LINE = 24  # a frame's border line is fainter than ink

# The bit cells, in device-independent pixels: sign, exponent and fraction
# cells 7 by 14 every 8 pixels from these lefts, in these colours.
CELLTOP, CELLWIDTH, CELLHEIGHT, PITCH = 46, 7, 14, 8
FIELDCELLS = [(11, 1, (0xd0, 0x50, 0x3f)), (22, 8, (0x25, 0xa3, 0x83)),
              (89, 23, (0x4f, 0x86, 0xc9))]
CELLBAND = (44, 62)  # the rows the cells may draw on; the bitmap holds none there


def placed(name, scale):
    """A control's rectangle on the screenshot, in device pixels."""
    frame = next(f for f, (_, kids) in FRAMES.items() if name in kids)
    fx, fy = FRAMES[frame][0][:2]
    x, y, w, h = CONTROLS[name]
    return [int(v * scale + 0.5) for v in (fx + x, fy + y, w, h)]


def distance(a, b):
    return max(abs(p - q) for p, q in zip(a[:3], b[:3]))


def background(image, box):
    """The most common colour in a box: the field's or window's own colour."""
    colours = image.crop(box).getcolors(1 << 20)
    return max(colours)[1]


def inked(image, box, ground):
    """The columns and the rows of a box that hold a glyph's ink: at least 40% as far
    from the background as its darkest (or, on a dark palette, lightest) pixel."""
    left, top, right, bottom = box
    far = [[distance(image.getpixel((x, y)), ground) for x in range(left, right)]
           for y in range(top, bottom)]
    strongest = max(max(row) for row in far)
    if strongest <= INK:
        return [], []
    columns = [left + i for i in range(right - left) if max(r[i] for r in far) >= 0.4 * strongest]
    rows = [top + j for j, r in enumerate(far) if max(r) >= 0.4 * strongest]
    return columns, rows


def checkdigits(image, scale, failures):
    """A text too wide for its room scrolls or is cut, so its ink reaches an edge of the
    room; or wraps, so its first line spans fewer digits and a second line appears."""
    border = int(2 * scale + 0.5)  # a field's frame; Label2 has none
    for name, text in WRITTEN.items():
        x, y, w, h = placed(name, scale)
        inset = 0 if name == "Label2" else border
        box = (x + inset, y + inset, x + w - inset, y + h - inset)
        columns, rows = inked(image, box, background(image, box))
        if not columns:
            failures.append(f"{name}: nothing drawn for {text}")
            continue
        if columns[0] <= box[0] or columns[-1] >= box[2] - 1:
            failures.append(f"{name}: ink from column {columns[0]} to {columns[-1]} reaches "
                            f"the edge of the room {box[0]}..{box[2] - 1}: {text} does not fit")
        span = (len(text) - 1) * ADVANCE[name] * scale
        if columns[-1] - columns[0] < span:
            failures.append(f"{name}: ink spans {columns[-1] - columns[0]} px, less than the "
                            f"{span:.0f} px of {len(text)} digits: some are not shown")
        if rows[-1] - rows[0] > LINEHEIGHT[name] * scale:
            failures.append(f"{name}: ink on rows {rows[0]}..{rows[-1]}: more than one line")


def checkframes(image, scale, failures):
    for frame, (rect, kids) in FRAMES.items():
        fx, fy, fw, fh = [int(v * scale + 0.5) for v in rect]
        window = background(image, (fx, fy, fx + fw, fy + fh))
        first = min(placed(kid, scale)[1] for kid in kids)
        leftmost = min(placed(kid, scale)[0] for kid in kids)
        # The top line, found on a column clear of the caption, near the right edge.
        column = fx + fw - round(6 * scale)
        line = next((y for y in range(fy, fy + fh)
                     if distance(image.getpixel((column, y)), window) > LINE), None)
        if line is None or line >= first:
            failures.append(f"{frame}: border line at {line}, not above its fields at {first}")
        # The left line, on a row through the first field.
        row = first + round(4 * scale)
        edge = next((x for x in range(fx, fx + fw)
                     if distance(image.getpixel((x, row)), window) > LINE), None)
        if edge is None or edge >= leftmost:
            failures.append(f"{frame}: left border at {edge}, not left of its fields at {leftmost}")
        # The caption: the lowest ink above the fields, between the left and right lines.
        inked = [y for y in range(fy, first)
                 if any(distance(image.getpixel((x, y)), window) > INK
                        for x in range(fx + round(4 * scale), column))]
        if not inked:
            failures.append(f"{frame}: no caption drawn")
        elif inked[-1] > first - 3:
            failures.append(f"{frame}: caption ink reaches row {inked[-1]}, touching the field at {first}")


def cells():
    """Each cell's left edge, field colour and index in the pattern, sign first."""
    index = 0
    for left, count, colour in FIELDCELLS:
        for k in range(count):
            yield left + k * PITCH, colour, index
            index += 1


def checkcells(image, scale, pattern, ground, failures):
    whole = scale == int(scale)
    for left, colour, index in cells():
        x0, y0 = round(left * scale), round(CELLTOP * scale)
        x1, y1 = round((left + CELLWIDTH) * scale), round((CELLTOP + CELLHEIGHT) * scale)
        middle = (y0 + y1) // 2
        centre = image.getpixel(((x0 + x1) // 2, middle))
        box = [image.getpixel((x, y)) for x in range(x0 - 1, x1 + 1) for y in range(y0 - 1, y1 + 1)]
        contrast = distance(colour, ground)
        nearest = min(distance(p, colour) for p in box)
        bit = "-" if pattern == "-" else pattern[index]
        name = f"cell {index} ({'none' if bit == '-' else bit})"
        if bit == "1":
            if distance(centre, colour) > 24:
                failures.append(f"banner: {name} is {centre} inside, not filled with {colour}")
            elif whole and any(distance(image.getpixel((x, middle)), colour) > 8
                               for x in (x0, x1 - 1)):
                failures.append(f"banner: {name} has blurred edges at columns {x0} and {x1 - 1}")
        elif distance(centre, ground) > 8:
            failures.append(f"banner: {name} is {centre} inside, not the window colour")
        elif bit == "0" and nearest > 0.5 * contrast:
            failures.append(f"banner: {name} has no outline in {colour}")
        elif bit == "-" and (nearest <= 0.5 * contrast or
                             max(distance(p, ground) for p in box) <= 8):
            failures.append(f"banner: {name} is not a faint outline without its field colour")


def checkbanner(image, scale, bannerpath, pattern, failures):
    # The window colour shows through, right of the banner and below it.
    banner = Image.open(bannerpath).convert("RGBA")
    w, h = banner.size
    ground = image.getpixel((min(image.width - 1, round(286 * scale) + 1), round(78 * scale)))
    checkcells(image, scale, pattern, ground, failures)
    if scale != int(scale):
        return  # drawn scaled: nothing to compare pixel for pixel
    expected = Image.new("RGBA", banner.size, ground[:3] + (255,))
    expected.alpha_composite(banner)
    shown = image.crop((0, 0, w, h)).convert("RGBA")
    top, bottom = (round(v * scale) for v in CELLBAND)
    wrong = sum(1 for i, (a, b) in enumerate(zip(shown.getdata(), expected.getdata()))
                if not top <= i // w < bottom and distance(a, b) > 8)
    if wrong > w * h // 200:
        failures.append(f"banner: {wrong} of {w * h} pixels are not the bitmap over the window colour")


def main():
    shot, scale, bannerpath = sys.argv[1], float(sys.argv[2]), sys.argv[3]
    pattern = sys.argv[4] if len(sys.argv) > 4 else None
    image = Image.open(shot).convert("RGB")
    expected = (288 * scale, 375 * scale)
    failures = []
    if any(abs(got - want) > 2 for got, want in zip(image.size, expected)):
        failures.append(f"window is {image.size}, not {expected}")
    elif pattern:
        checkbanner(image, scale, bannerpath, pattern, failures)
    else:
        checkdigits(image, scale, failures)
        checkframes(image, scale, failures)
        checkbanner(image, scale, bannerpath, WRITTEN["Label2"], failures)
    for failure in failures:
        print(f"{shot}: {failure}")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
