#!/usr/bin/env bash
# The program's command line and its start without a desktop: one line on
# stderr and a plain exit status, never an abort; then a start on a desktop,
# where the toolkit's own start-up messages still come through.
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
echo "1 passed, 0 failed"
