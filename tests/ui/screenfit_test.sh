#!/usr/bin/env bash
# A window scaled past its screen: under Xvfb and metacity, at a scale that
# makes the fixed-size window taller than the screen, the whole window with
# its frame stays on the screen, keeps its proportions, and its fields and
# buttons work where they show. Its screenshots are left in SHOTS.
#   screenfit_test.sh TESSARIN CLOSEWINDOW SHOTS
set -euo pipefail
program=$1
closewindow=$2
shots=$3
here=$(dirname "$0")

# screen | QT_SCALE_FACTOR | whether the window keeps the full scale
conditions=(
    "1280x1024|3|no"
    "640x480|2|no"
    "1280x1024|2|yes" # fits as it is: the scale stays the desktop's
)
if [ "${1:-}" != --one ]; then
    mkdir -p "$shots"
    for condition in "${conditions[@]}"; do
        IFS='|' read -r screen scale full <<<"$condition"
        bash "$0" --one "$program" "$closewindow" "$shots" "$screen" "$scale" "$full"
    done
    echo "1 passed, 0 failed"
    exit 0
fi

program=$2 closewindow=$3 shots=$4 screen=$5 scale=$6 full=$7
for tool in xclip import xwininfo xprop metacity; do
    command -v "$tool" >/dev/null || { echo "FAIL: missing $tool"; exit 1; }
done
XVFB_SCREEN=${screen}x24 source "$here/../support/xvfb.sh"
scratch=$(mktemp -d)
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
wm=""
trap 'cleanup; [ -n "$wm" ] && kill "$wm" 2>/dev/null; rm -rf "$scratch"' EXIT
GSETTINGS_BACKEND=memory metacity --sm-disable --replace >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
done
condition="at scale $scale on $screen"

# Xvfb's shared-memory images come back black for a window this large.
QT_XCB_NO_MITSHM=1 QT_SCALE_FACTOR=$scale "$program" 2>"$scratch/stderr" &
app=$!
window=$(waitwindow Tessarin) || fail "no window $condition"
extents() { xprop -id "$window" _NET_FRAME_EXTENTS | grep -q "= "; }
pollseconds=5 waitfor extents || fail "the window manager framed no window $condition"
read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS |
    sed 's/.*= //; s/,//g')
geometry=$(xwininfo -id "$window")
x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
width=$(awk '/Width:/ {print $2}' <<<"$geometry")
height=$(awk '/Height:/ {print $2}' <<<"$geometry")
screenwidth=${screen%x*} screenheight=${screen#*x}
echo "$condition: window ${width}x${height}+$x+$y, frame $left $right $top $bottom"

# On the screen whole, frame included.
[ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] &&
    [ $((x + width + right)) -le "$screenwidth" ] &&
    [ $((y + height + bottom)) -le "$screenheight" ] ||
    fail "$condition the window, ${width}x${height}+$x+$y with its frame, leaves the screen"
# Its proportions (288 by 375), and the full scale where it fits.
ratio=$(((width * 375 * 1000) / (height * 288)))
[ "$ratio" -ge 985 ] && [ "$ratio" -le 1015 ] ||
    fail "$condition the window is ${width}x${height}, not in the proportions of 288x375"
if [ "$full" = yes ]; then
    [ "$width" = $((288 * scale)) ] || fail "$condition the window that fits was scaled to $width"
fi

# Fields and buttons work where they show: a place in the layout (twips of
# 4320 by 5625) maps to the window in proportion.
at() { # X Y in twips
    echo $((x + $1 * width / 4320)) $((y + $2 * height / 5625))
}
clickat() {
    read -r px py < <(at "$1" "$2")
    xdotool mousemove --sync "$px" "$py" click 1
}
clickat 255 1747   # sign
xdotool type "+"
clickat 1627 1747  # mantissa
xdotool type "1.5"
clickat 3667 1747  # exponent
xdotool type "0"
clickat 2167 5287  # 二进制
clickat 2167 3217  # fraction bits
xdotool key ctrl+a ctrl+c
fraction() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = 10000000000000000000000 ]; }
waitfor fraction || fail "$condition 二进制 wrote the fraction bits '$(xclip -o -selection clipboard)'"
xdotool mousemove 0 0
sleep 1
import -window root "$shots/scale-$scale-on-$screen.png"
closeandwait "$closewindow" "$window"
