#!/usr/bin/python3
"""Where a scrolled window shows the window drawn whole.

    scrolledoffset.py WHOLE SHOT

WHOLE is a capture of the window where it fits its screen, SHOT one of the
window at the same scale that scrolls it (the scroll bar on its right). Prints
the vertical offset at which SHOT's columns of the window show WHOLE's rows
pixel for pixel but for a few (a blinking text cursor, or glyphs drawn
unhinted where a larger scale came down to 1), or "none": so its controls are
drawn where they belong, and the offset says how far it scrolled.
"""
import sys

from PIL import Image, ImageChops

whole = Image.open(sys.argv[1]).convert("RGB")
shot = Image.open(sys.argv[2]).convert("RGB")
width, height = whole.size
shown = shot.crop((0, 0, width, min(shot.height, height)))
allowed = width * shown.height // 50
best = None
for offset in range(height - shown.height + 1):
    part = whole.crop((0, offset, width, offset + shown.height))
    diff = ImageChops.difference(part, shown).convert("L").point(lambda v: 255 if v > 24 else 0)
    differing = diff.histogram()[255]
    if differing <= allowed and (best is None or differing < best[1]):
        best = (offset, differing)
print(best[0] if best else "none")
