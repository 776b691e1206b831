#!/usr/bin/env bash
# A window larger than its screen: under Xvfb and metacity, at a scale that
# makes the fixed-size window taller than the screen, the whole window with
# its frame stays on the screen, keeps its proportions, and its fields and
# buttons work where they show. On a screen too small for it even at scale 1
# (from 320×240 up) it stays at 1, where the toolkit draws it, and scrolls:
# every control is drawn as in the window that fits, and reached by scrolling.
# Its screenshots are left in SHOTS.
#   screenfit_test.sh TESSARIN CLOSEWINDOW SHOTS
set -euo pipefail
program=$1
closewindow=$2
shots=$3
here=$(dirname "$0")

# screen | QT_SCALE_FACTOR | the window: at the full scale, scaled down to
# fit, or at scale 1 and scrolling. The first draws the window whole at 1,
# which the scrolling ones are compared with.
conditions=(
    "640x480|1|full"
    "1280x1024|3|scaled"
    "640x480|2|scaled"
    "1280x1024|2|full" # fits as it is: the scale stays the desktop's
    "480x320|1|scrolls"
    "400x300|1|scrolls"
    "320x240|1|scrolls"
    "360x400|1|scrolls" # a few pixels short
    "480x320|2|scrolls" # not below 1
)
if [ "${1:-}" != --one ]; then
    mkdir -p "$shots"
    for condition in "${conditions[@]}"; do
        IFS='|' read -r screen scale mode <<<"$condition"
        bash "$0" --one "$program" "$closewindow" "$shots" "$screen" "$scale" "$mode"
    done
    echo "1 passed, 0 failed"
    exit 0
fi

program=$2 closewindow=$3 shots=$4 screen=$5 scale=$6 mode=$7
for tool in xclip import compare xwininfo xprop metacity /usr/bin/python3; do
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
if [ "$mode" = scrolls ]; then
    # At scale 1, as high as the screen lets it, with room for a scroll bar.
    [ "$width" -gt 288 ] && [ "$height" -lt 375 ] ||
        fail "$condition the window is ${width}x${height}: not the window at scale 1, scrolling"
else
    # Its proportions (288 by 375), and the full scale where it fits.
    ratio=$(((width * 375 * 1000) / (height * 288)))
    [ "$ratio" -ge 985 ] && [ "$ratio" -le 1015 ] ||
        fail "$condition the window is ${width}x${height}, not in the proportions of 288x375"
    if [ "$mode" = full ]; then
        [ "$width" = $((288 * scale)) ] || fail "$condition the window that fits was scaled to $width"
    fi
fi

# Fields and buttons work where they show: a place in the layout (twips of
# 4320 by 5625) maps to the window in proportion, or, scrolling, at scale 1
# less how far the window has scrolled.
offset=0
at() { # X Y in twips
    if [ "$mode" = scrolls ]; then
        echo $((x + $1 / 15)) $((y + $2 / 15 - offset))
    else
        echo $((x + $1 * width / 4320)) $((y + $2 * height / 5625))
    fi
}
clickat() {
    read -r px py < <(at "$1" "$2")
    xdotool mousemove --sync "$px" "$py" click 1
}
# The window captured once nothing moves: no hover state or repaint left.
capture() { # FILE
    import -window "$window" "$scratch/a.png" 2>/dev/null &&
        import -window "$window" "$1" 2>/dev/null &&
        [ "$(compare -metric AE "$scratch/a.png" "$1" null: 2>&1 || true)" = 0 ]
}
whole=$shots/typed-whole.png
# How far the window has scrolled, by what it shows of the whole one.
scrolled() { # OFFSET
    capture "$scratch/shown.png" &&
        [ "$(/usr/bin/python3 "$here/scrolledoffset.py" "$whole" "$scratch/shown.png")" = "$1" ]
}

clickat 255 1747   # sign
xdotool type "+"
clickat 1627 1747  # mantissa
xdotool type "1.5"
clickat 3667 1747  # exponent
xdotool type "0"
xdotool mousemove 0 0
if [ "$mode" = full ] && [ "$scale" = 1 ]; then
    pollseconds=5 waitfor capture "$whole" || fail "$condition the window never settled"
elif [ "$mode" = scrolls ]; then
    # The top as the whole window draws it, then, scrolled with the wheel,
    # the bottom: together every control.
    pollseconds=5 waitfor scrolled 0 || {
        cp "$scratch/shown.png" "$shots/top-$scale-on-$screen.png"
        fail "$condition the window's top is not drawn as the whole window's (see $shots)"
    }
    bottom=$((375 - height))
    read -r px py < <(echo $((x + width / 2)) $((y + height / 2)))
    xdotool mousemove --sync "$px" "$py" click --repeat 20 --delay 5 5 mousemove 0 0
    pollseconds=5 waitfor scrolled "$bottom" ||
        fail "$condition the wheel did not scroll to the window's bottom, drawn as the whole window's"
    offset=$bottom
fi
clickat 2167 5287  # 二进制
clickat 2167 3217  # fraction bits
xdotool key ctrl+a ctrl+c
fraction() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = 10000000000000000000000 ]; }
waitfor fraction || fail "$condition 二进制 wrote the fraction bits '$(xclip -o -selection clipboard)'"
if [ "$mode" = scrolls ]; then
    # Tab goes on from the buttons at the bottom to the sign field at the top,
    # which scrolls into view, with no stop on the scrolling window itself.
    clickat 2167 5287 # 二进制 again
    xdotool key Tab ctrl+a ctrl+c
    sign() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = + ]; }
    waitfor sign || fail "$condition Tab from 二进制 did not reach the sign field"
fi
xdotool mousemove 0 0
settled() { import -window root "$shots/scale-$scale-on-$screen.png" && capture "$scratch/last.png"; }
pollseconds=5 waitfor settled || fail "$condition the window never settled"
closeandwait "$closewindow" "$window"
