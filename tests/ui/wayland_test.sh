#!/usr/bin/env bash
# The built program on Wayland, under a headless weston of its own: it starts
# with nothing on stderr, keeps its size, and its title bar offers only close.
# Read from the compositor's own screenshots (pixman renderer, --debug); the
# message box is opened and read through AT-SPI on a session bus of its own.
#   wayland_test.sh TESSARIN SCREENSHOT
set -euo pipefail
program=$1
screenshot=$2
here=$(dirname "$0")

source "$here/../support/sessionbus.sh" "$0" "$@"

for tool in weston weston-screenshooter convert /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "FAIL: missing $tool"; exit 1; }
done
fail() {
    echo "FAIL: $*"
    exit 1
}

scratch=$(mktemp -d)
compositor=""
app=""
bus=""
cleanup() {
    for pid in "$app" "$bus" "$compositor"; do
        [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!

# A plain background and no panel, so the window is all that is not background.
background=336699
cat >"$scratch/weston.ini" <<INI
[shell]
background-color=0xff$background
panel-position=none
INI
export WAYLAND_DISPLAY=tessarin-test
weston --config="$scratch/weston.ini" --backend=headless-backend.so --use-pixman --debug \
    --socket="$WAYLAND_DISPLAY" --width=640 --height=480 >"$scratch/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || fail "weston did not start: $(cat "$scratch/weston.log")"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=wayland "$program" 2>"$scratch/stderr" &
app=$!

# Screenshots until the window shows at its final size: 288 by 375 and a
# 30-pixel title bar.
mkdir "$scratch/shots"
box=""
for _ in $(seq 100); do
    rm -f "$scratch"/shots/*.png
    (cd "$scratch/shots" && timeout 10 weston-screenshooter >/dev/null 2>&1) || true
    shot=$(ls "$scratch"/shots/*.png 2>/dev/null | head -n 1 || true)
    if [ -n "$shot" ]; then
        box=$(convert "$shot" -bordercolor "#$background" -border 1 -format '%@' info:)
        [ "${box%%+*}" = 288x405 ] && break
    fi
    kill -0 "$app" 2>/dev/null || fail "the program ended: $(cat "$scratch/stderr")"
    sleep 0.1
done
[ -n "$shot" ] || fail "weston took no screenshot"
cp "$shot" "$screenshot"
[ "${box%%+*}" = 288x405 ] || fail "the window is ${box%%+*} with its title bar, not 288x405"
IFS=+ read -r _ left top <<<"$box"
left=$((left - 1)) top=$((top - 1)) # the added border

# Colours in a part of the screenshot, given within the window.
colours() { # width height x y
    convert "$shot" -crop "$1x$2+$((left + $3))+$((top + $4))" +repage -format '%k' info:
}
# Between the centred title and the close button: where minimise and maximise
# would be, nothing but the bar's own colour.
[ "$(colours 56 24 204 3)" = 1 ] || fail "the title bar shows more than a close button"
[ "$(colours 22 22 262 4)" -gt 1 ] || fail "the title bar shows no close button"
[ "$(colours 60 16 114 7)" -gt 1 ] || fail "the title bar shows no title"

/usr/bin/python3 "$here/wayland_box.py"
rm -f "$scratch"/shots/*.png
(cd "$scratch/shots" && timeout 10 weston-screenshooter >/dev/null 2>&1) || true
cp "$scratch"/shots/*.png "${screenshot%.png}-box.png" 2>/dev/null || fail "no screenshot of the box"
kill -0 "$app" 2>/dev/null || fail "the program ended"
[ ! -s "$scratch/stderr" ] || fail "the program wrote on stderr: $(cat "$scratch/stderr")"
echo "1 passed, 0 failed"
