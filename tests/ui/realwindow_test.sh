#!/usr/bin/env bash
# The built program in a real X window under Xvfb, driven like a user would:
# clicks at the controls' places, typing, and the clipboard.
#   realwindow_test.sh TESSARIN CLOSEWINDOW SCREENSHOT
set -euo pipefail
program=$1
closewindow=$2
screenshot=$3

command -v xclip >/dev/null && command -v import >/dev/null || { echo "FAIL: missing xclip or import"; exit 1; }
source "$(dirname "$0")/../support/xvfb.sh"

"$program" &
app=$!
window=$(waitwindow Tessarin) || fail "no window titled Tessarin"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 288 ] && [ "$HEIGHT" = 375 ] || fail "window is ${WIDTH}x$HEIGHT, not 288x375"
xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
    fail "window is not kept out of the taskbar"
left=$X
top=$Y

# Clicks the middle of a control, given in pixels within the window.
clickat() { xdotool mousemove --sync $((left + $1)) $((top + $2)) click 1; sleep 0.1; }
# Frames sit at (8,88), (8,144), (8,248); controls within them as laid out.
text1() { clickat $((8 + 8 + 9)) $((88 + 16 + 12)); }
text2() { clickat $((8 + 40 + 68)) $((88 + 16 + 12)); }
text3() { clickat $((8 + 216 + 20)) $((88 + 16 + 12)); }
text4() { clickat $((8 + 16 + 8)) $((144 + 16 + 12)); }
text5() { clickat $((8 + 56 + 44)) $((144 + 16 + 12)); }
text6() { clickat $((8 + 16 + 120)) $((144 + 56 + 14)); }
command2() { clickat $((104 + 40)) $((336 + 16)); }

# The focused field's text, through select all, copy and the clipboard.
copied() {
    xdotool key ctrl+a ctrl+c
    sleep 0.2
    xclip -o -selection clipboard
}

text1 && xdotool type "+"
text2 && xdotool type "3.14159"
text3 && xdotool type "0"
command2
sleep 0.3
import -window "$window" "$screenshot"

text4 && [ "$(copied)" = 0 ] || fail "Text4 does not hold 0"
text5 && [ "$(copied)" = 10000000 ] || fail "Text5 does not hold 10000000"
text6 && [ "$(copied)" = 10010010000111111010000 ] || fail "Text6 does not hold the fraction bits"

# The output's own menu: right-click, first entry (复制).
clickat 100 $((248 + 16 + 10)) && xdotool click 3 && sleep 0.3 && xdotool key Down Return && sleep 0.2
[ "$(xclip -o -selection clipboard)" = 01000000010010010000111111010000 ] ||
    fail "the output's 复制 did not copy the 32 bits"

text1 && xdotool key ctrl+a BackSpace
command2
box=$(waitwindow "警告！") || fail "no message box titled 警告！"
# With no window manager the keyboard follows the pointer: point at the box, press Return.
eval "$(xdotool getwindowgeometry --shell "$box")"
xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + 10)) key Return
gone=""
for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^警告！\$" >/dev/null 2>&1 || { gone=1; break; }
    sleep 0.1
done
[ -n "$gone" ] || fail "the message box did not close on Return"
kill -0 "$app" 2>/dev/null || fail "the program ended with the message box"
closeandwait "$closewindow" "$window"
echo "1 passed, 0 failed"
