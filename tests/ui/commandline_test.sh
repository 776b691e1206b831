#!/usr/bin/env bash
# The program's command line and its start without a desktop: one line on
# stderr and a plain exit status, never an abort; --orders on the terminal;
# then a start on a desktop, where the toolkit's own start-up messages still
# come through.
#   commandline_test.sh TESSARIN CLOSEWINDOW VERSION
set -euo pipefail
program=$1
closewindow=$2
version=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

# Runs the program without a display, in the environment plus `withenv`;
# sets status, out and err.
withenv=()
bare() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$scratch" "${withenv[@]}" "$program" "$@" \
        >"$scratch/out" 2>"$scratch/err" </dev/null || status=$?
    out=$(cat "$scratch/out")
    err=$(cat "$scratch/err")
}
# expect STATUS STDERR-PATTERN ARGUMENTS...: one line on stderr, matching.
expect() {
    local want=$1 pattern=$2
    shift 2
    bare "$@"
    [ "$status" = "$want" ] || fail "'tessarin $*' ended with status $status, not $want: $err"
    [ "$(wc -l <"$scratch/err")" = 1 ] || fail "'tessarin $*' wrote more than one line: $err"
    [[ "$err" == $pattern ]] || fail "'tessarin $*' wrote: $err"
}

# Without a desktop: what is missing and how to run it headless.
headless="*It needs a graphical desktop (X11 or Wayland)*xvfb-run tessarin"
expect 1 "tessarin: cannot open its window: DISPLAY is not set. $headless"
DISPLAY=:9999 expect 1 "*cannot open the X11 display \":9999\"*$headless" -display :9999
QT_QPA_PLATFORM=wayland expect 1 "*cannot connect to the Wayland display \"wayland-0\"*$headless"
QT_QPA_PLATFORM="wayland;xcb" expect 1 "*cannot connect to the Wayland display*$headless"
withenv=(DISPLAY=)
expect 1 "tessarin: cannot open its window: DISPLAY is empty. $headless"
withenv=()

# Only the window systems the window is made for: a platform that serves the
# window to the network (vnc), hides it (offscreen, minimal) or needs a
# device (linuxfb, eglfs) is refused before it starts, from the command line
# or from the environment, as is an empty value.
for platform in vnc offscreen minimal linuxfb eglfs nosuch "" "xcb:x" "xcb;vnc"; do
    expect 2 "tessarin: the window opens only on xcb or wayland, not '$platform'; see 'tessarin --help'" \
        -platform "$platform"
    expect 2 "tessarin: the window opens only on xcb or wayland, not '$platform'; see 'tessarin --help'" \
        --platform "$platform"
    [ -z "$platform" ] && continue
    QT_QPA_PLATFORM=$platform expect 2 \
        "tessarin: QT_QPA_PLATFORM names '$platform', but the window opens only on xcb or wayland*" \
        -display :9999
done
expect 2 "tessarin: the display is empty after '-display'; see 'tessarin --help'" -display ""

# Options that restyle, mirror or feed the window are refused before it opens.
for arguments in "-stylesheet style.qss" "-reverse" "--style fusion" "3.14159" "-platform"; do
    # shellcheck disable=SC2086
    expect 2 "tessarin: *; see 'tessarin --help'" $arguments
done
bare --version
[ "$status" = 0 ] && [ "$out" = "tessarin $version" ] && [ -z "$err" ] || fail "--version gave $status: $out $err"
for help in --help -h -help; do
    bare "$help"
    [ "$status" = 0 ] && [[ "$out" == "Usage: tessarin "* ]] && [ -z "$err" ] || fail "$help gave $status: $err"
done
# Every option taken is in the help, -session from a session manager too.
for option in "-platform NAME" "-display DISPLAY" "-session ID"; do
    [[ "$out" == *"  $option "* ]] || fail "--help does not list $option"
done

# What a line echoes from the arguments or the environment shows the bytes a
# terminal would act on (escape sequences, C1 controls, no UTF-8) escaped.
# exactly STATUS STDERR ARGUMENTS...
exactly() {
    local want=$1 line=$2
    shift 2
    bare "$@"
    [ "$status" = "$want" ] && [ "$err" = "$line" ] || fail "'tessarin $*' gave $status: $err"
}
exactly 2 "tessarin: takes no file or number, only options: '\\x1b[31mred\\x1b[0m'; see 'tessarin --help'" \
    $'\e[31mred\e[0m'
exactly 2 "tessarin: unknown option '--显示\\xc2\\x9b\\xff\\x7f'; see 'tessarin --help'" $'--显示\xc2\x9b\xff\x7f'
exactly 2 "tessarin: the window opens only on xcb or wayland, not 'x\\x1b]0;title\\x07'; see 'tessarin --help'" \
    -platform $'x\e]0;title\a'
QT_QPA_PLATFORM=$'\e[2J' exactly 2 "tessarin: QT_QPA_PLATFORM names '\\x1b[2J', but the window opens only on xcb or wayland; see 'tessarin --help'"
advice="It needs a graphical desktop (X11 or Wayland); without one, run it under a virtual X server: xvfb-run tessarin"
exactly 1 "tessarin: cannot open its window: cannot open the X11 display \"\\x1b[8m:9\". $advice" \
    -display $'\e[8m:9'

# Registers read in every order, on the terminal and without a display: a
# line per order beginning with its name, then the hex and the value.
# orders STATUS ARGUMENTS...: the status, nothing on stderr, and the rows in $out.
orders() {
    local want=$1
    shift
    bare "$@"
    [ "$status" = "$want" ] && [ -z "$err" ] || fail "'tessarin $*' gave $status: $err"
}
firstwords() { awk '{print $1}' <<<"$out" | tr '\n' ' '; }
orders 0 --orders 4059 16457
[ "$(firstwords)" = "ABCD CDAB BADC DCBA " ] || fail "--orders without --expect gave: $out"
[[ "$(sed -n 2p <<<"$out")" == "CDAB  0x40490FDB  +3.141593 "*normal ]] || fail "the CDAB row reads: $out"
orders 0 --orders 4059 16457 --expect 3.14
[ "$(firstwords)" = "CDAB ABCD DCBA BADC " ] || fail "--expect 3.14 ranked: $out"
[ "$(grep -c implausible <<<"$out")" = 3 ] || fail "--expect 3.14 marked: $out"
LANG=C orders 0 --orders 0x0FDB 0x4049 --expect "约 3.14"
[ "$(firstwords)" = "CDAB ABCD DCBA BADC " ] || fail "--expect '约 3.14' ranked: $out"
orders 0 --orders 11544 21572 8699 16393 --expect=3.14
[[ "$(head -n 1 <<<"$out")" == "GHEFCDAB  0x400921FB54442D18  +3.1415926535897931 "*normal ]] ||
    fail "pi as a double, reversed, ranked: $out"
orders 0 --orders 0x4366 0 --expect 200-250
[[ "$(head -n 1 <<<"$out")" == "ABCD  0x43660000  +230 "* ]] || fail "--expect 200-250 ranked: $out"
orders 0 --orders-bytes 40 49 0F DB
[[ "$(head -n 1 <<<"$out")" == "ABCD  0x40490FDB  +3.141593 "* ]] || fail "--orders-bytes gave: $out"
orders 0 --orders-bytes 18 2D 44 54 FB 21 09 40 --expect 3.14
[[ "$(head -n 1 <<<"$out")" == "HGFEDCBA  0x400921FB54442D18  "* ]] || fail "eight bytes gave: $out"
# Refused input: status 1 and why; usage: status 2.
expect 1 "tessarin: '70000' is beyond a 16-bit register*" --orders 70000 1
expect 1 "tessarin: --orders takes 2 registers (a single) or 4 (a double), not 3" --orders 1 2 3
expect 1 "tessarin: --orders takes 2 registers*not 0" --orders
expect 1 "tessarin: 'abc' is not a register*" --orders abc 1
expect 1 "tessarin: 'DG' is not a byte*" --orders-bytes 40 49 0F DG
expect 1 "tessarin: --orders-bytes takes 4 bytes (a single) or 8 (a double), not 3" --orders-bytes 40 49 0F
expect 1 "tessarin: '3.14.1' is not an expected value*" --orders 1 2 --expect 3.14.1
[ -z "$out" ] || fail "a refused --orders wrote rows: $out"
expect 2 "tessarin: needs --orders or --orders-bytes for '--expect'; see 'tessarin --help'" --expect 3
expect 2 "tessarin: a value is missing after '--expect'*" --orders 1 2 --expect
expect 2 "tessarin: *'5'; see 'tessarin --help'" 5 --orders 1 2
expect 2 "tessarin: *'-platform'; see 'tessarin --help'" --orders 1 2 -platform xcb
expect 2 "tessarin: *'--orders-bytes'; see 'tessarin --help'" --orders 1 2 --orders-bytes 1 2 3 4

# --calc prints the arithmetic's working, no display needed; the last
# machine number it prints is the result's.
lastmachinenumber() { grep -oE '\b[0-9A-F]{8}([0-9A-F]{8})?H\b' <<<"$out" | tail -n 1; }
calc() { # RESULT ARGUMENTS...
    local want=$1
    shift
    bare --calc "$@"
    [ "$status" = 0 ] && [ -z "$err" ] || fail "'tessarin --calc $*' gave $status: $err"
    [ "$(lastmachinenumber)" = "$want" ] ||
        fail "'tessarin --calc $*' ends in $(lastmachinenumber), not $want: $out"
}
calc 3E99999AH 0.1 + 0.2
calc 3E999999H 0.1 + 0.2 --rounding zero
calc 3FD3333333333334H 0.1 + 0.2 --double
calc 3F800000H 1 + 1e-8
calc 3F800001H 1 + 1e-8 --rounding up
calc 40700000H 1.5 "*" 2.5
calc 40700000H 1.5 × 2.5
calc 3EAAAAABH 1 / 3
calc 3EAAAAABH 1 ÷ 3
calc 7F800000H 3.4e38 + 3.4e38
calc 7F7FFFFFH 3.4e38 + 3.4e38 --rounding zero
calc C1040000H -8 - 0.25
calc 3F800001H 3F800000H + 33800000H --rounding away # a tie, away from zero
calc 3F800001H 1 + 2e-8 --rounding jam
calc 7FC00000H 0 / 0
[[ "$out" == *无效* ]] || fail "0 / 0 does not say 无效: $out"
calc FF800000H -1 / 0
[[ "$out" == *除以零* ]] || fail "-1 / 0 does not say 除以零: $out"
bare --calc 0.1 + 0.2 --format markdown
[ "$status" = 0 ] && [[ "$out" == *"3E99999AH"* ]] && [[ "$out" == *"**"* ]] || fail "--format markdown gave $status: $out"
bare --calc 0.1 + 0.2 --format latex
[ "$status" = 0 ] && [[ "$out" == *'\documentclass'*"3E99999AH"* ]] || fail "--format latex gave $status: $out"
# Input that is no number: status 1, the message on stderr, nothing on stdout.
for x in abc 1e39 C104000H $'\e[31m'; do
    expect 1 "tessarin: x '*': *" --calc "$x" + 1
    [ -z "$out" ] || fail "'tessarin --calc $x + 1' printed: $out"
done
[[ "$err" == *'\x1b[31m'* ]] || fail "a control character reached the terminal: $err"
expect 1 "tessarin: y '2.5x': 输入的不是一个数*" --calc 1 + 2.5x
# Usage: one line pointing to --help, status 2.
for arguments in "--calc 1 +" "--calc 1 % 2" "--calc 1 + --double" "--calc 1 + 2 --rounding sideways" \
    "--calc 1 + 2 --format html" "--calc 1 + 2 --bogus" "--calc 1 + 2 --calc 1 + 2"; do
    # shellcheck disable=SC2086
    expect 2 "tessarin: *; see 'tessarin --help'" $arguments
done

# On a desktop, with the options that choose it, the window opens and the
# toolkit's messages from its start are passed on, not swallowed.
source "$(dirname "$0")/../support/xvfb.sh"
QT_DEBUG_PLUGINS=1 "$program" -platform xcb -display "$DISPLAY" 2>"$scratch/err" &
app=$!
window=$(waitwindow Tessarin) || fail "no window with -platform xcb -display $DISPLAY"
closeandwait "$closewindow" "$window"
grep -q "qt.core.plugin" "$scratch/err" || fail "the toolkit's start-up messages were lost"

# -platform outranks the environment: the window opens on X11 whatever
# QT_QPA_PLATFORM says, which alone is refused.
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch "$program" -platform xcb 2>"$scratch/err" &
app=$!
window=$(waitwindow Tessarin) || fail "no window on X11 with -platform xcb and QT_QPA_PLATFORM=offscreen"
closeandwait "$closewindow" "$window"
[ ! -s "$scratch/err" ] || fail "-platform xcb with QT_QPA_PLATFORM=offscreen wrote: $(cat "$scratch/err")"
status=0
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch "$program" >/dev/null 2>"$scratch/err" </dev/null || status=$?
[ "$status" = 2 ] && grep -q "^tessarin: QT_QPA_PLATFORM names 'offscreen'" "$scratch/err" ||
    fail "QT_QPA_PLATFORM=offscreen alone gave $status: $(cat "$scratch/err")"
echo "1 passed, 0 failed"
