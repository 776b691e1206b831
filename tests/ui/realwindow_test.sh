#!/usr/bin/env bash
# The built program in real X windows under Xvfb and metacity, driven as a user
# would, once under each desktop condition of the table below. Each run types
# "+ 1 E 0", presses 二进制, copies the output through its menu, checks the
# screenshot (every digit drawn whole, fields inside their frames and clear of
# the captions, the banner over the window colour, its cells showing the bits),
# flips the sign bit in the banner, steps with Ctrl+Up and Ctrl+Down, and
# raises a message box.
# Windows and boxes must then be pixel-identical across locales and desktop fonts.
#   realwindow_test.sh TESSARIN CLOSEWINDOW SHOT-DIR
set -euo pipefail
program=$1
closewindow=$2
shots=$3
here=$(cd "$(dirname "$0")" && pwd)
resources=$here/../../resources

for tool in xclip import compare xwininfo metacity localedef /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "FAIL: missing $tool"; exit 1; }
done
/usr/bin/python3 -c "import PIL" 2>/dev/null || { echo "FAIL: missing python3-pil"; exit 1; }
XVFB_SCREEN=1280x1024x24 source "$here/../support/xvfb.sh" # room for the window at scale 2

scratch=$(mktemp -d)
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$shots"
wm=""
trap 'cleanup; [ -n "$wm" ] && kill "$wm" 2>/dev/null; rm -rf "$scratch"' EXIT

# Desktop settings of their own, without touching the machine's.
mkdir -p "$scratch/font/qt6ct" "$scratch/dark/qt6ct"
cat >"$scratch/font/qt6ct/qt6ct.conf" <<'EOF'
[Fonts]
general="DejaVu Sans,11,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
fixed="DejaVu Sans Mono,11,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
EOF
cat >"$scratch/dark/qt6ct/qt6ct.conf" <<'EOF'
[Appearance]
custom_palette=true
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
EOF
mkdir -p "$scratch/locales"
for locale in zh_CN ja_JP; do
    localedef -i "$locale" -f UTF-8 "$scratch/locales/$locale.UTF-8" >/dev/null 2>&1 ||
        [ -d "$scratch/locales/$locale.UTF-8" ] || fail "localedef $locale failed"
done

# name | scale | environment
conditions=(
    "default|1|"
    "desktop-font|1|QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=$scratch/font"
    "scale-1.5|1.5|QT_SCALE_FACTOR=1.5"
    "scale-2|2|QT_SCALE_FACTOR=2"
    "C|1|LANG=C LC_ALL=C"
    "zh_CN|1|LOCPATH=$scratch/locales LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8"
    "ja_JP|1|LOCPATH=$scratch/locales LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8"
    "dark|1|QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=$scratch/dark"
)
# Conditions that must look exactly like the default, window and message box.
same_as_default=(desktop-font C zh_CN ja_JP)

# A window manager, as on a desktop.
GSETTINGS_BACKEND=memory metacity --sm-disable --replace >"$scratch/metacity.log" 2>&1 &
wm=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
done

# The client window whose _NET_WM_NAME is TITLE (the legacy WM_NAME may not be UTF-8).
titled() {
    xwininfo -root -tree | grep -F "\"$1\"" | awk '{print $1}' | while read -r id; do
        xwininfo -id "$id" | grep -q "Map State: IsViewable" && { echo "$id"; break; }
    done
}
found() { id=$(titled "$1"); [ -n "$id" ]; }
gone() { [ -z "$(titled "$1")" ]; }

# A capture of a window once its first paint is done: two captures in a row
# agree and not a quarter of it is the black of undrawn pixels.
painted() { # ID OUT
    import -window "$1" "$scratch/a.png" 2>/dev/null || return 1
    local black
    black=$(convert "$scratch/a.png" -fill white +opaque black -fill black -opaque black \
        -format '%[fx:1-mean]' info:)
    awk "BEGIN { exit !($black < 0.25) }" || return 1
    [ -f "$scratch/b.png" ] && [ "$(compare -metric AE "$scratch/a.png" "$scratch/b.png" null: 2>&1)" = 0 ] &&
        { cp "$scratch/a.png" "$2"; rm -f "$scratch/b.png"; return 0; }
    mv "$scratch/a.png" "$scratch/b.png"
    return 1
}
capture() { # ID OUT
    rm -f "$scratch/b.png"
    xdotool mousemove 0 0 # no hover state in the picture
    waitfor painted "$1" "$2" || fail "$name: $2 never finished painting"
}
menu_open() { [ "$(xdotool search --onlyvisible --class '^Tessarin$' 2>/dev/null | wc -l)" -ge 2 ]; }
clipboard_is() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }

# Where a control is, in screen pixels, from its place in the control table.
origin() { # ID
    eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "wx=" $4} /Absolute upper-left Y/ {print "wy=" $4}')"
}
clickat() { # X Y, device-independent pixels within the window
    xdotool mousemove --sync "$(scaled "$wx" "$1")" "$(scaled "$wy" "$2")" click "${3:-1}"
}
scaled() { awk -v o="$1" -v v="$2" -v s="$scale" 'BEGIN { printf "%d", o + v * s + 0.5 }'; }
# The output, through its menu's 复制 (the first entry), must read TEXT.
output_is() { # TEXT WHAT
    echo "(before)" | xclip -selection clipboard
    clickat 100 274 3 && waitfor menu_open || fail "$name: the output's menu did not open"
    xdotool key Down Return
    waitfor clipboard_is "$1" ||
        fail "$name: after $2 the output reads '$(xclip -o -selection clipboard)', not $1"
}
# The banner's cells in a fresh capture must show PATTERN (or "-": none).
banner_shows() { # PATTERN SHOT
    capture "$window" "$2"
    /usr/bin/python3 "$here/shotcheck.py" "$2" "$scale" "$banner" "$1" ||
        fail "$name: the banner does not show ${1/-/no pattern} (see $2)"
}

run() { # NAME SCALE ENVIRONMENT
    name=$1 scale=$2
    local environment
    read -r -a environment <<<"$3"
    echo y | xclip -selection clipboard
    env "${environment[@]}" "$program" 2>"$scratch/$name.err" &
    app=$!
    window=$(waitwindow Tessarin) || fail "$name: no window titled Tessarin"
    capture "$window" "$shots/$name-start.png" # placed by the window manager and drawn
    origin "$window"
    eval "$(xwininfo -id "$window" | awk '/Width:/ {print "w=" $2} /Height:/ {print "h=" $2}')"
    # 288 by 375, scaled; at a fractional scale the edges round to whole pixels.
    awk -v w="$w" -v h="$h" -v s="$scale" 'BEGIN { exit !((w - 288 * s)^2 <= 4 && (h - 375 * s)^2 <= 4) }' ||
        fail "$name: window is ${w}x$h at scale $scale"
    # A dialog to the window manager, out of the taskbar, transient for no window.
    local hints
    hints=$(xprop -id "$window" _NET_WM_WINDOW_TYPE _NET_WM_STATE WM_TRANSIENT_FOR)
    grep -q "_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG" <<<"$hints" &&
        grep -q "_NET_WM_STATE_SKIP_TASKBAR" <<<"$hints" &&
        grep -q "WM_TRANSIENT_FOR:  not found" <<<"$hints" ||
        fail "$name: the window's hints are not a dialog's without a taskbar button: $hints"

    clickat 25 116 && xdotool type "+"
    clickat 116 116 && xdotool type "1"
    clickat 244 116 && xdotool type "0"
    clickat 144 352                               # 二进制
    output_is 00111111100000000000000000000000 "二进制 of 1"
    capture "$window" "$shots/$name.png"
    banner=$resources/banner.png
    [ "$scale" = 2 ] && banner=$resources/banner@2x.png
    /usr/bin/python3 "$here/shotcheck.py" "$shots/$name.png" "$scale" "$banner" ||
        fail "$name: the window is not drawn as laid out (see $shots/$name.png)"
    /usr/bin/python3 "$here/shotcheck.py" "$shots/$name-start.png" "$scale" "$banner" - ||
        fail "$name: the banner showed a pattern while the fields were empty"

    # The sign cell flips the sign bit and converts; the keys step from -1.
    clickat 14 53
    output_is -1 "a click on the sign cell"
    banner_shows 10111111100000000000000000000000 "$shots/$name-flipped.png"
    clickat 144 214 && xdotool key ctrl+Up # in the fraction field
    output_is -0.9999999 "Ctrl+Up from -1"
    clickat 144 214 && xdotool key ctrl+Down
    output_is -1 "Ctrl+Down back"

    clickat 25 116 && xdotool key ctrl+a BackSpace
    clickat 144 352
    waitfor found "警告！" || fail "$name: no message box titled 警告！"
    box=$(titled "警告！")
    capture "$box" "$shots/$name-box.png"
    xdotool windowactivate --sync "$box" 2>/dev/null || true
    xdotool key Return
    waitfor gone "警告！" || fail "$name: the message box did not close on Return"
    kill -0 "$app" 2>/dev/null || fail "$name: the program ended with the message box"
    closeandwait "$closewindow" "$window"
    [ ! -s "$scratch/$name.err" ] || { cat "$scratch/$name.err"; fail "$name: wrote to stderr"; }
    echo "ok: $name"
}

for condition in "${conditions[@]}"; do
    IFS='|' read -r name scale environment <<<"$condition"
    run "$name" "$scale" "$environment"
done
for name in "${same_as_default[@]}"; do
    for shot in "$name.png" "$name-box.png"; do
        differ=$(compare -metric AE "$shots/default${shot#"$name"}" "$shots/$shot" null: 2>&1 || true)
        [ "$differ" = 0 ] || fail "$shot differs from the default in $differ pixels"
    done
done
# The window manager logs the hints it rejects (a WM_TRANSIENT_FOR naming a
# window it does not manage, for one).
if grep -i "invalid" "$scratch/metacity.log"; then
    fail "the window manager rejected a window's hints"
fi
echo "${#conditions[@]} passed, 0 failed"
