#!/usr/bin/env python3
"""Writes each committed PNG the window draws as a .rgba file beside it: the
width and the height as little-endian 32-bit numbers, then the rows of
8-bit red, green, blue and alpha (not premultiplied), top row first. The
program shows these without decoding anything or asking image plugins."""
import struct
import sys
from pathlib import Path

from PIL import Image

folder = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent.parent)
for name in ("banner.png", "banner@2x.png", "icon-16.png", "icon-32.png"):
    image = Image.open(folder / name).convert("RGBA")
    width, height = image.size
    raw = struct.pack("<II", width, height) + image.tobytes("raw", "RGBA")
    (folder / name).with_suffix(".rgba").write_bytes(raw)
