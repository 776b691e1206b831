#!/usr/bin/env bash
# The output's details, the bit fields' pattern paste and the banner's bit
# cells in a real X window under Xvfb, with the real keyboard, mouse and clipboard.
#   patterns_realwindow_test.sh TESSARIN CLOSEWINDOW CLIPBOARDOWNER [SCREENSHOT-DIR]
set -euo pipefail
program=$1
closewindow=$2
clipboardowner=$3
shots=${4:-}

command -v xclip >/dev/null && command -v import >/dev/null || { echo "FAIL: missing xclip or import"; exit 1; }
source "$(dirname "$0")/../support/xvfb.sh"
pollseconds=5 # each wait here is for one keystroke's effect

clipboard() { timeout 1 xclip -o -selection clipboard 2>/dev/null || true; } # a hung owner: nothing
setclipboard() {
    printf '%s' "$1" | xclip -i -selection clipboard
    waitfor test "$(clipboard)" = "$1"
}
clipboardis() { test "$(clipboard)" = "$1"; }
clipboardisnot() { test "$(clipboard)" != "$1"; }

# The program's mapped top-level windows: the main one, and a menu or a tooltip
# (xdotool's search does not see override-redirect windows).
popups() {
    xwininfo -root -children | awk '/\("tessarin" / {print $1}' | while read -r id; do
        xwininfo -id "$id" | grep -q IsViewable && echo "$id"
    done | wc -l
}
popupshown() { test "$(popups)" -gt 1; }
popupgone() { test "$(popups)" -le 1; }

"$program" &
app=$!
window=$(waitwindow Tessarin) || fail "no window titled Tessarin"
eval "$(xdotool getwindowgeometry --shell "$window")"
left=$X
top=$Y

# (mousemove --sync would wait for a move that never comes when the pointer is there.)
pointerat() { test "$(xdotool getmouselocation --shell | head -n 2 | tr '\n' ' ')" = "X=$1 Y=$2 "; }
at() {
    xdotool mousemove $((left + $1)) $((top + $2))
    waitfor pointerat $((left + $1)) $((top + $2)) || fail "the pointer did not move"
}
clickat() { at "$1" "$2" && xdotool click 1; }
# Frames sit at (8,88), (8,144), (8,248); controls within them as laid out.
text1=(25 116)
text2=(116 116)
text3=(244 116)
text4=(32 172)
text5=(108 172)
text6=(144 214)
label2=(100 274)
command2=(144 352)
command3=(240 352)

# The right-click menu of a control, once it is shown.
menu() {
    at "$1" "$2" && xdotool click 3
    waitfor popupshown || fail "no menu at $1,$2"
}
# A menu item chosen with the keyboard, then the menu gone.
choose() {
    xdotool key "$@"
    waitfor popupgone || fail "the menu stayed open"
}

# A field's text, through select all, copy and the clipboard.
field() {
    local sentinel="(unchanged $RANDOM)"
    setclipboard "$sentinel"
    clickat "$1" "$2" && xdotool key ctrl+a ctrl+c
    waitfor clipboardisnot "$sentinel" || { echo ""; return; }
    clipboard
}
bitfields() { echo "$(field "${text4[@]}") $(field "${text5[@]}") $(field "${text6[@]}")"; }

# The output's 复制: the whole output onto the clipboard.
output() {
    setclipboard "(before)"
    menu "${label2[@]}" && choose Down Return
    waitfor clipboardisnot "(before)"
    clipboard
}

# A row typed as a Chinese input method types it in full-width mode.
clickat "${text1[@]}" && xdotool type "+"
clickat "${text2[@]}" && xdotool type --delay 80 "３．１４１５９"
clickat "${text3[@]}" && xdotool type --delay 80 "０"
clickat "${command2[@]}"
[ "$(output)" = 01000000010010010000111111010000 ] || fail "the full-width row did not convert"

# The output's menu: 复制, 复制十六进制, 复制精确值, 全选.
menu "${label2[@]}" && choose Down Down Return
waitfor clipboardis 0x40490FD0 || fail "复制十六进制 copied '$(clipboard)'"
menu "${label2[@]}" && choose Down Down Down Return
waitfor clipboardis 3.141590118408203125 || fail "复制精确值 copied '$(clipboard)'"

if [ -n "$shots" ]; then
    at 140 40 && at "${label2[@]}" # a move onto the output, for its tooltip
    waitfor popupshown || fail "no tooltip over the output"
    import -window root "$shots/tooltip.png"
fi

# The banner's sign cell: the sign flipped, converted as 十进制 converts, and
# flipped back whole by one undo in another bit field, converted again.
signcell=(14 53)
at 140 40 && waitfor popupgone || fail "the output's tooltip stayed" # no popup to mistake for a menu
[ -n "$shots" ] && import -window "$window" "$shots/banner-3.14159.png"
clickat "${signcell[@]}"
[ "$(output)" = -3.14159 ] || fail "a click on the sign cell did not give -3.14159"
[ "$(field "${text4[@]}")" = 1 ] || fail "a click on the sign cell did not flip the sign bit"
if [ -n "$shots" ]; then
    xdotool mousemove 0 0
    import -window "$window" "$shots/banner-signflipped.png"
    at 140 40 && at "${signcell[@]}" # a move onto the cell, for its tooltip
    waitfor popupshown || fail "no tooltip over the sign cell"
    import -window root "$shots/celltip.png"
    at 140 40 && waitfor popupgone || fail "the sign cell's tooltip stayed"
fi
clickat "${text6[@]}" && xdotool key ctrl+z
[ "$(bitfields)" = "0 10000000 10010010000111111010000" ] || fail "undo after the click gave '$(bitfields)'"
[ "$(output)" = +3.14159 ] || fail "undo after the click left the output '$(output)'"
clickat "${command2[@]}" # the output as the steps below expect it

# 粘贴位模式 by its key, from the focused exponent field.
clickat "${command3[@]}"
setclipboard "40490FD0H"
clickat "${text5[@]}" && xdotool key ctrl+shift+v
[ "$(bitfields)" = "0 10000000 10010010000111111010000" ] || fail "Ctrl+Shift+V gave '$(bitfields)'"
[ "$(output)" = 01000000010010010000111111010000 ] || fail "the paste converted by itself"

# The paste items, from the fraction field's and the sign field's menus,
# above 比较各字序…, 下一个浮点数 and 上一个浮点数; the word orders in their own menu.
setclipboard "0x4940 0xD00F"
menu "${text6[@]}" && choose Up Up Up Up Right Down Down Return
[ "$(bitfields)" = "0 10000000 10010010000111111010000" ] ||
    fail "按字序粘贴寄存器 BADC gave '$(bitfields)'"
setclipboard "0x0FDB 0x4049"
menu "${text6[@]}" && choose Up Up Up Up Up Return
[ "$(bitfields)" = "0 10000000 10010010000111111011011" ] ||
    fail "粘贴寄存器（字交换） gave '$(bitfields)'"
setclipboard "00 00 80 BF"
menu "${text6[@]}" && choose Up Up Up Up Up Up Return
[ "$(bitfields)" = "1 01111111 00000000000000000000000" ] ||
    fail "粘贴内存字节（小端） gave '$(bitfields)'"
setclipboard "0 10000010 01000000000000000000000"
menu "${text4[@]}" && choose Up Up Up Up Up Up Up Return
[ "$(bitfields)" = "0 10000010 01000000000000000000000" ] || fail "粘贴位模式 gave '$(bitfields)'"

# No pattern on the clipboard: a message box titled 错误, and no field changes.
setclipboard "0x4049"
clickat "${text5[@]}" && xdotool key ctrl+shift+v
box=$(waitwindow "错误") || fail "no message box titled 错误"
eval "$(xdotool getwindowgeometry --shell "$box")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + 10))
waitfor pointerat $((X + WIDTH / 2)) $((Y + 10)) && xdotool key Return
boxgone() { ! xdotool search --onlyvisible --name '^错误$' >/dev/null 2>&1; }
waitfor boxgone || fail "the message box did not close on Return"
[ "$(bitfields)" = "0 10000010 01000000000000000000000" ] || fail "a refused paste changed the fields"

# An ordinary Ctrl+V still pastes the text as it is.
clickat "${text6[@]}" && xdotool key ctrl+a BackSpace
setclipboard "0x40490FD0"
clickat "${text6[@]}" && xdotool key ctrl+v
[ "$(field "${text6[@]}")" = 0x40490FD0 ] || fail "Ctrl+V did not paste the text as it is"
[ "$(field "${text4[@]}")" = 0 ] || fail "Ctrl+V changed another field"

# Dismisses the message box with this title by its key, and waits until it is gone.
dismiss() {
    local box
    box=$(waitwindow "$1") || fail "no message box titled $1"
    eval "$(xdotool getwindowgeometry --shell "$box")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + 10))
    waitfor pointerat $((X + WIDTH / 2)) $((Y + 10)) && xdotool key Return
    waitfor eval "! xdotool search --onlyvisible --name '^$1\$' >/dev/null 2>&1" ||
        fail "the box $1 did not close"
}
# The open box titled 错误, pictured: the same picture is the same message.
boxshots=$(mktemp -d)
owner=""
trap '[ -n "$owner" ] && kill "$owner" 2>/dev/null; rm -rf "$boxshots"; cleanup' EXIT
boxshot() { # NAME
    local box
    box=$(waitwindow "错误") || fail "no message box titled 错误"
    sleep 0.3 # drawn
    import -window "$box" "$boxshots/$1.png"
}
# The clipboard held by a test owner of this kind (tests/support/clipboardowner.cpp).
takeclipboard() { # MODE [TEXT] [primary]
    local fifo owned
    fifo=$(mktemp -u) && mkfifo "$fifo"
    "$clipboardowner" "$@" >"$fifo" &
    owner=$!
    read -r owned <"$fifo" && rm -f "$fifo"
    [ "$owned" = owned ] || fail "clipboardowner $1 did not take the clipboard"
}
releaseclipboard() {
    kill "$owner" && wait "$owner" 2>/dev/null || true
    owner=""
}
samebox() { [ "$(compare -metric AE "$boxshots/$1.png" "$boxshots/$2.png" null: 2>&1)" = 0 ]; }
now() { date +%s%N; }
cputicks() { awk '{print $14 + $15}' "/proc/$app/stat"; }

# A paste longer than the mantissa may be is refused whole, with its box.
clickat "${command3[@]}"
clickat "${text2[@]}" && xdotool type "2.5"
setclipboard "$(head -c 10001 /dev/zero | tr '\0' 7)"
clickat "${text2[@]}" && xdotool key ctrl+v
boxshot toolong
dismiss "错误"
[ "$(field "${text2[@]}")" = 2.5 ] || fail "a paste over the limit changed the mantissa"

# A large clipboard: read whole up to a mebibyte, even sent in parts, so that
# 100,000 invisible characters around a digit paste the digit; far beyond,
# refused at once without reading it all.
python3 -c "import sys; sys.stdout.write('\u200b' * 100000 + '5')" | xclip -i -selection clipboard
clickat "${text2[@]}" && xdotool key ctrl+a ctrl+v
[ "$(field "${text2[@]}")" = 5 ] || fail "a paste of 300 KB was not taken as it shows"
takeclipboard parts "$(python3 -c "print('\u200b' * 20000 + '6', end='')")"
clickat "${text2[@]}" && xdotool key ctrl+a ctrl+v
[ "$(field "${text2[@]}")" = 6 ] || fail "a paste sent in parts was not taken as it shows"
releaseclipboard
head -c 50000000 /dev/zero | tr '\0' 7 | xclip -i -selection clipboard 2>/dev/null # it gives up when no one reads
start=$(now)
clickat "${text2[@]}" && xdotool key ctrl+a ctrl+v
boxshot huge
echo "a 50 MB clipboard refused in $((($(now) - start) / 1000000)) ms"
samebox toolong huge || fail "a 50 MB clipboard did not get the length box"
dismiss "错误"
[ "$(field "${text2[@]}")" = 6 ] || fail "a 50 MB clipboard changed the mantissa"
clickat "${text2[@]}" && xdotool key ctrl+a BackSpace && xdotool type "2.5"

# At the limit the window answers a click at once, and uses no CPU while idle.
setclipboard "$(head -c 10000 /dev/zero | tr '\0' 7)"
clickat "${text2[@]}" && xdotool key ctrl+a ctrl+v
[ "$(field "${text2[@]}" | wc -c)" = 10000 ] || fail "a paste at the limit was not taken whole"
clickat "${text2[@]}" # the caret blinking in the long field
before=$(cputicks)
sleep 3
idle=$(($(cputicks) - before))
echo "idle with 10000 characters in focus: $idle CPU ticks in 3 s"
[ "$idle" -le 15 ] || fail "the idle window used $idle CPU ticks in 3 s"
start=$(now)
clickat "${command2[@]}" # the empty sign: a box
waitwindow "警告" >/dev/null || fail "no box for a number beyond the single range"
echo "a click answered in $((($(now) - start) / 1000000)) ms"
[ $((($(now) - start) / 1000000)) -lt 1000 ] || fail "a click took over a second at the limit"
dismiss "警告"

# A paste that does not fit is refused whole, with its box: an accent is
# not cut from its letter, nor the letter kept alone.
clickat "${text5[@]}" && xdotool key ctrl+a BackSpace && xdotool type "1000000"
setclipboard "$(printf 'e\xcc\x81')"
clickat "${text5[@]}" && xdotool key End ctrl+v
dismiss "错误"
[ "$(field "${text5[@]}")" = 1000000 ] || fail "a paste split a letter from its accent"

# Clipboard owners that hang, lag or lie (tests/support/clipboardowner.cpp).
boxes() { xdotool search --onlyvisible --name '^错误$' 2>/dev/null | wc -l; }
# KEYS pressed in the field at X,Y: within a short wait, the box that says the
# clipboard did not answer, and the field as it was.
expectsilent() { # WHAT X Y KEYS...
    local what=$1 x=$2 y=$3 before start waited
    shift 3
    before=$(field "$x" "$y") # read before the owner takes the clipboard
    takeclipboard "$mode"
    start=$(now)
    clickat "$x" "$y" && xdotool key "$@"
    waitwindow "错误" >/dev/null || fail "$what, $mode owner: no box"
    waited=$((($(now) - start) / 1000000))
    echo "$what, $mode owner: a box in $waited ms"
    [ "$waited" -lt 3000 ] || fail "$what waited $waited ms for a $mode clipboard"
    boxshot "$mode-$what"
    # The first box is the one for a clipboard that does not answer; each
    # later one must say the same.
    [ -e "$boxshots/silent.png" ] || cp "$boxshots/$mode-$what.png" "$boxshots/silent.png"
    samebox silent "$mode-$what" || fail "$what, $mode owner: the box did not say the clipboard is silent"
    dismiss "错误"
    releaseclipboard
    [ "$(field "$x" "$y")" = "$before" ] || fail "$what, $mode owner changed the field"
}
clickat "${text1[@]}" && xdotool key ctrl+a BackSpace && xdotool type "+"
for mode in silent frozen formats forged; do
    expectsilent "Ctrl+Shift+V" "${text5[@]}" ctrl+shift+v
    expectsilent "Ctrl+V in the mantissa" "${text2[@]}" ctrl+v
    expectsilent "Shift+Insert in the sign" "${text1[@]}" shift+Insert
done

# 粘贴 from a field's menu: the menu opens at once, and 粘贴 gets the same box.
mode=silent
takeclipboard silent
start=$(now)
menu "${text2[@]}"
echo "a field's menu over a silent clipboard opened in $((($(now) - start) / 1000000)) ms"
[ $((($(now) - start) / 1000000)) -lt 2000 ] || fail "the field's menu waited for a silent clipboard"
choose Up Up Return # 全选, then 粘贴 (删除 is disabled without a selection)
boxshot menu
samebox silent menu || fail "粘贴 from the menu: the box did not say the clipboard is silent"
dismiss "错误"
releaseclipboard

# Five quick presses: one box, not five stacked, and no press queued while the
# clipboard was read reads it again (each read holds the window up to its
# wait, 1 s): the box closes at once on Return, and the window then answers
# the keyboard, with no box after it.
takeclipboard silent
clickat "${text5[@]}" && xdotool key ctrl+a BackSpace
xdotool key ctrl+shift+v ctrl+shift+v ctrl+shift+v ctrl+shift+v ctrl+shift+v
waitwindow "错误" >/dev/null || fail "five presses: no box"
[ "$(boxes)" = 1 ] || fail "five quick presses showed $(boxes) boxes"
start=$(now)
dismiss "错误"
closed=$((($(now) - start) / 1000000))
echo "five quick presses: one box, closed $closed ms after Return"
[ "$closed" -lt 900 ] || fail "the box took $closed ms to close: a queued paste read the clipboard again"
releaseclipboard
start=$(now)
clickat "${text5[@]}" && xdotool type 1
[ "$(field "${text5[@]}")" = 1 ] || fail "after the box, typing in the exponent gave '$(field "${text5[@]}")'"
answered=$((($(now) - start) / 1000000))
echo "after the box the window answered in $answered ms"
[ "$(boxes)" = 0 ] || fail "a second box followed the first"

# The primary selection, pasted by the middle button, waits the same short wait.
takeclipboard silent 2.5 primary
start=$(now)
at "${text2[@]}" && xdotool click 2
waitwindow "错误" >/dev/null || fail "a middle click over a silent selection: no box"
echo "a middle click over a silent selection: a box in $((($(now) - start) / 1000000)) ms"
[ $((($(now) - start) / 1000000)) -lt 3000 ] || fail "a middle click waited for a silent selection"
dismiss "错误"
releaseclipboard

# An owner that answers each request 200 ms late still pastes: the wait is short, not nothing.
takeclipboard slow "40490FD0H"
clickat "${text5[@]}" && xdotool key ctrl+shift+v
[ "$(bitfields)" = "0 10000000 10010010000111111010000" ] || fail "a slow owner's pattern was not pasted: '$(bitfields)'"
releaseclipboard
takeclipboard slow "1.25"
clickat "${text2[@]}" && xdotool key ctrl+a ctrl+v
[ "$(field "${text2[@]}")" = 1.25 ] || fail "a slow owner's text was not pasted by Ctrl+V"
releaseclipboard

if [ -n "$shots" ]; then
    setclipboard "40490FD0H"
    menu "${text5[@]}"
    import -window root "$shots/bitfield-menu.png"
    choose Escape
fi
closeandwait "$closewindow" "$window"
echo "1 passed, 0 failed"
