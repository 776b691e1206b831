#!/usr/bin/env bash
# Renders the committed PNGs from their SVG sources (needs librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
out=..
rsvg-convert -w 286 -h 76 banner.svg -o "$out/banner.png"
rsvg-convert -w 572 -h 152 banner.svg -o "$out/banner@2x.png"
for size in 16 32 48 64 256; do
    rsvg-convert -w "$size" -h "$size" icon.svg -o "$out/icon-$size.png"
done
# 32-bit, as the window expects, without colour chunks to correct for.
for banner in "$out/banner.png" "$out/banner@2x.png"; do
    /usr/bin/convert "$banner" -strip PNG32:"$banner"
done
# What the window draws, stored ready to show.
/usr/bin/python3 ./rawimages.py "$out"
# The Windows program icon: 16 and 32 in 256 colours, 48 and 256 in full colour.
/usr/bin/convert \( "$out/icon-16.png" -background none -colors 256 \) \
    \( "$out/icon-32.png" -colors 256 \) "$out/icon-48.png" "$out/icon-256.png" \
    "$out/../packaging/tessarin.ico"
