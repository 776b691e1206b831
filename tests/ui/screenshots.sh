#!/usr/bin/env bash
# Draws the pictures that the README, the package and the metainfo show, from
# the built program in a real X window under Xvfb and metacity: the window
# after 3.14159 and 二进制, the same with the output's tooltip, whole, on a
# plain desktop, 比较各字序 for the registers 4059 16457 expecting 3.14, 浮点运算
# working 0.1 + 0.2, and
# (on a larger screen, for scale 2) the steps window (转换步骤) of 0.1 to
# nearest and toward zero, on a light and a dark palette and at scale 2.
# With COMMITTED, each is compared with the committed one.
#   screenshots.sh TESSARIN CLOSEWINDOW OUT-ROOT [COMMITTED-ROOT]
# `./dev screenshots` draws them into the source tree itself.
set -euo pipefail
program=$1
closewindow=$2
out=$3
committed=${4:-}
here=$(cd "$(dirname "$0")" && pwd)

# Every picture, by its path in the source tree.
pictures=(packaging/screenshot.png docs/screenshots/tooltip.png docs/screenshots/orders.png
    docs/screenshots/arithmetic.png)
for look in "" -dark -scale2; do
    pictures+=("docs/screenshots/steps$look.png" "docs/screenshots/steps$look-towardzero.png")
done
stepsonly=${TESSARIN_STEPS_SHOTS:-} # the script drawing the steps window on a screen of its own
margin=16 # around the window and its tooltip

for tool in xclip import compare identify xwininfo xprop xsetroot metacity; do
    command -v "$tool" >/dev/null || { echo "FAIL: missing $tool"; exit 1; }
done
# Room for the tooltip below the window; for the steps window at scale 2.
screen=1024x768x24
[ -z "$stepsonly" ] || screen=2048x1360x24
XVFB_SCREEN=$screen source "$here/../support/xvfb.sh"
scratch=$(mktemp -d)
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
wm=""
trap 'cleanup; [ -z "$wm" ] || kill "$wm" 2>/dev/null || true; rm -rf "$scratch"' EXIT

# A desktop: a window manager and a plain background. (Compositing, metacity
# would draw its own, black, background.)
GSETTINGS_BACKEND=memory metacity --sm-disable --replace --no-composite >"$scratch/metacity.log" 2>&1 &
wm=$!

# Polls a condition until it holds, for at most five seconds.
waitfor() {
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}
managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
waitfor managed || fail "metacity did not start: $(cat "$scratch/metacity.log")"
xsetroot -solid '#5b6e80'

# A capture once drawing is done: two captures in a row agree.
steady() { # OUT IMPORT-ARGUMENTS...
    local out=$1
    shift
    import "$@" "$scratch/a.png" 2>/dev/null || return 1
    if [ -f "$scratch/b.png" ] && [ "$(compare -metric AE "$scratch/a.png" "$scratch/b.png" null: 2>&1)" = 0 ]; then
        mv "$scratch/a.png" "$out"
        rm -f "$scratch/b.png"
        return 0
    fi
    mv "$scratch/a.png" "$scratch/b.png"
    sleep 0.1
    return 1
}
capture() { # OUT IMPORT-ARGUMENTS...
    rm -f "$scratch/b.png"
    waitfor steady "$@" || fail "$1 never finished drawing"
}

pointerat() { [ "$(xdotool getmouselocation --shell | head -n 2 | tr '\n' ' ')" = "X=$1 Y=$2 " ]; }
at() { # X Y within the window
    xdotool mousemove $((left + $1)) $((top + $2))
    waitfor pointerat $((left + $1)) $((top + $2)) || fail "the pointer did not move"
}
clickat() { at "$1" "$2" && xdotool click 1; }

# The program's mapped top-level windows other than the main one: its tooltip.
popup() {
    xwininfo -root -children | awk '/\("tessarin" / {print $1}' | while read -r id; do
        [ "$((id))" = "$((window))" ] && continue
        xwininfo -id "$id" | grep -q IsViewable && echo "$id"
    done | head -n 1
}
popupshown() { [ -n "$(popup)" ]; }
geometry() { # ID: x y width height on the screen
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}

mkdir -p "$out/packaging" "$out/docs/screenshots"

# The working of 0.1, opened with the key the output's menu shows, beside the
# window (a window above it would black out its part): it opens at its
# rounding step; then toward zero, chosen with the keyboard. The focus is on
# the list of directions rather than a blinking caret.
shotsteps() { # SCALE SUFFIX [ENVIRONMENT...]
    local scale=$1 suffix=$2
    shift 2
    env "$@" QT_SCALE_FACTOR="$scale" "$program" 2>"$scratch/stderr" &
    app=$!
    window=$(waitwindow Tessarin) || fail "no window titled Tessarin ($suffix)"
    read -r left top width height <<<"$(geometry "$window")"
    clickatscaled() { at $(($1 * scale)) $(($2 * scale)) && xdotool click 1; }
    clickatscaled 25 116 && xdotool type "+"
    clickatscaled 116 116 && xdotool type "0.1"
    clickatscaled 244 116 && xdotool type "0"
    clickatscaled 144 352 # 二进制
    xdotool mousemove 0 0
    xdotool key ctrl+t
    steps=$(waitwindow 转换步骤) || fail "Ctrl+T opened no window titled 转换步骤 ($suffix)"
    xdotool windowmove "$window" 0 0 windowmove "$steps" $((300 * scale)) 0
    xdotool key shift+Tab shift+Tab # from the text to the directions
    capture "$out/docs/screenshots/steps$suffix.png" -window "$steps"
    xdotool key Down # 向零舍入
    capture "$out/docs/screenshots/steps$suffix-towardzero.png" -window "$steps"
    closeandwait "$closewindow" "$window"
    [ ! -s "$scratch/stderr" ] || fail "the program wrote on stderr ($suffix): $(cat "$scratch/stderr")"
}
if [ -n "$stepsonly" ]; then
    mkdir -p "$scratch/dark/qt6ct"
    printf '[Appearance]\ncustom_palette=true\ncolor_scheme_path=%s\n' \
        /usr/share/qt6ct/colors/darker.conf >"$scratch/dark/qt6ct/qt6ct.conf"
    shotsteps 1 ""
    shotsteps 1 -dark QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$scratch/dark"
    shotsteps 2 -scale2
    exit 0
fi

"$program" 2>"$scratch/stderr" &
app=$!
window=$(waitwindow Tessarin) || fail "no window titled Tessarin"
capture "$scratch/start.png" -window "$window"
read -r left top width height <<<"$(geometry "$window")"

clickat 25 116 && xdotool type "+"
clickat 116 116 && xdotool type "3.14159"
clickat 244 116 && xdotool type "0"
clickat 144 352 # 二进制
xdotool mousemove 0 0
capture "$out/packaging/screenshot.png" -window "$window"

at 140 40 && at 100 274 # onto the output, for its tooltip
waitfor popupshown || fail "no tooltip over the output"
read -r tx ty tw th <<<"$(geometry "$(popup)")"
# The window with its frame and the tooltip, and a margin around both.
read -r fl fr ft fb <<<"$(xprop -id "$window" _NET_FRAME_EXTENTS | tr -d ',' | awk '{print $3, $4, $5, $6}')"
x0=$(((left - fl < tx ? left - fl : tx) - margin))
y0=$(((top - ft < ty ? top - ft : ty) - margin))
x1=$(((left + width + fr > tx + tw ? left + width + fr : tx + tw) + margin))
y1=$(((top + height + fb > ty + th ? top + height + fb : ty + th) + margin))
capture "$out/docs/screenshots/tooltip.png" -window root -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage

# 比较各字序 from the fraction bits' menu, the registers of π word-swapped on
# the clipboard: its item comes third from the end, above the two steps;
# 期望值 3.14, then the focus on the rows rather than a blinking caret.
xdotool mousemove 0 0 # the tooltip goes, or it would take the click below
popupgone() { [ -z "$(popup)" ]; }
waitfor popupgone || fail "the tooltip stayed"
printf '4059 16457' | xclip -i -selection clipboard
at 144 214 && xdotool click 3
waitfor popupshown || fail "no menu on the fraction bits"
xdotool key Up Up Up Return
orders=$(waitwindow 比较各字序) || fail "比较各字序… opened no window"
xdotool key shift+Tab type 3.14
xdotool key Tab
xdotool windowmove "$window" 0 0 windowmove "$orders" 340 40
xdotool mousemove 0 0
capture "$out/docs/screenshots/orders.png" -window "$orders"

# 浮点运算, opened with its key from the main window, x and y typed over
# the fields' single, its working scrolled to its end (the rounding, the
# overflow check, the result) and the focus on its first button.
xdotool key Escape
xdotool windowactivate --sync "$window"
xdotool key ctrl+k
arithmetic=$(waitwindow 浮点运算) || fail "Ctrl+K opened no window titled 浮点运算"
xdotool windowmove "$arithmetic" 300 20 # clear of the main window
xdotool key alt+x ctrl+a && xdotool type "0.1"
xdotool key alt+y ctrl+a && xdotool type "0.2"
xdotool key Tab Tab Tab ctrl+End Tab
capture "$out/docs/screenshots/arithmetic.png" -window "$arithmetic"

closeandwait "$closewindow" "$window"
[ ! -s "$scratch/stderr" ] || fail "the program wrote on stderr: $(cat "$scratch/stderr")"
TESSARIN_STEPS_SHOTS=1 bash "$0" "$program" "$closewindow" "$out" || exit 1
metainfo=packaging/io.github.tessarin.tessarin.metainfo.xml
for picture in "${pictures[@]}"; do
    read -r w h <<<"$(identify -format '%w %h' "$out/$picture")"
    echo "drew $out/$picture (${w}x$h)"
    # Drawn into the source tree: the metainfo gets the new sizes.
    [ -n "$committed" ] || [ ! -f "$out/$metainfo" ] ||
        sed -i "s|width=\"[0-9]*\" height=\"[0-9]*\">\(.*/main/$picture<\)|width=\"$w\" height=\"$h\">\1|" "$out/$metainfo"
done
[ -n "$committed" ] || exit 0

# The committed pictures are what the program draws now, and the metainfo
# gives their sizes.
stale=0
for picture in "${pictures[@]}"; do
    if [ ! -f "$committed/$picture" ]; then
        echo "$picture: missing"
        stale=1
        continue
    fi
    was=$(identify -format %wx%h "$committed/$picture") now=$(identify -format %wx%h "$out/$picture")
    if [ "$was" != "$now" ]; then
        echo "$picture is $was; the program now draws it $now"
        stale=1
        continue
    fi
    differ=$(compare -metric AE "$committed/$picture" "$out/$picture" null: 2>&1) || true
    [ "$differ" = 0 ] || { echo "$picture differs from what the program draws now in $differ pixels"; stale=1; }
done
[ "$stale" = 0 ] || fail "the pictures are stale: run ./dev screenshots and commit them (the new ones are in $out)"
sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">.*/main/\(.*\)</image>.*|\3 \1x\2|p' \
    "$committed/$metainfo" >"$scratch/sizes"
[ -s "$scratch/sizes" ] || fail "the metainfo names no screenshot"
while read -r picture size; do
    [ -f "$committed/$picture" ] || fail "the metainfo shows $picture, which is not in the source tree"
    actual=$(identify -format %wx%h "$committed/$picture")
    [ "$actual" = "$size" ] || fail "the metainfo gives $picture as $size; it is $actual"
done <"$scratch/sizes"
echo "1 passed, 0 failed"
