#!/usr/bin/env bash
# The desktop's own fontconfig rules reach the window's faces: under a rule
# that turns smoothing off, the captions end up in two shades, where without
# it they are smoothed. The window paints first before fontconfig's
# configuration is read, so it must be drawn again once it has been.
#   fontrules_test.sh TESSARIN CLOSEWINDOW
set -euo pipefail
program=$1
closewindow=$2

for tool in import /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "FAIL: missing $tool"; exit 1; }
done
/usr/bin/python3 -c "import PIL" 2>/dev/null || { echo "FAIL: missing python3-pil"; exit 1; }
source "$(dirname "$0")/../support/xvfb.sh"
scratch=$(mktemp -d)
trap 'cleanup; rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$scratch/sharp/fontconfig" "$scratch/plain"
cat >"$scratch/sharp/fontconfig/fonts.conf" <<'XML'
<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><match target="font"><edit name="antialias" mode="assign"><bool>false</bool></edit></match></fontconfig>
XML

# The grey levels in the first group box's caption (the layout is fixed in pixels).
shades() {
    import -window "$window" "$scratch/shot.png" 2>/dev/null || { echo 0; return; }
    /usr/bin/python3 - "$scratch/shot.png" <<'PY'
import sys
from PIL import Image
print(len(set(Image.open(sys.argv[1]).convert("L").crop((14, 86, 130, 102)).getdata())))
PY
}
twoshades() { test "$(shades)" -le 2; }
smoothed() { test "$(shades)" -gt 10; }

# name | the shades expected | XDG_CONFIG_HOME
for condition in "sharp|twoshades|$scratch/sharp" "plain|smoothed|$scratch/plain"; do
    IFS='|' read -r name expected config <<<"$condition"
    XDG_CONFIG_HOME=$config "$program" 2>"$scratch/$name.err" &
    app=$!
    window=$(waitwindow Tessarin) || fail "$name: no window titled Tessarin"
    pollseconds=5 waitfor "$expected" ||
        fail "$name: the caption is drawn in $(shades) shades, expected $expected"
    closeandwait "$closewindow" "$window"
    [ ! -s "$scratch/$name.err" ] || { cat "$scratch/$name.err"; fail "$name: wrote to stderr"; }
    echo "ok: $name: the caption in $expected"
done
echo "2 passed, 0 failed"
