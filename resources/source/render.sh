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
/usr/bin/convert "$out/banner.png" PNG32:"$out/banner.png"; /usr/bin/convert "$out/banner@2x.png" PNG32:"$out/banner@2x.png" # 32-bit, like the window expects
# The Windows program icon: 16 and 32 in 256 colours, 48 and 256 in full colour.
/usr/bin/convert \( "$out/icon-16.png" -background none -colors 256 \) \
    \( "$out/icon-32.png" -colors 256 \) "$out/icon-48.png" "$out/icon-256.png" \
    "$out/../packaging/tessarin.ico"
