#!/usr/bin/env bash
# The desktop's own fontconfig rules reach the window's faces: under a rule
# that turns smoothing off, the captions end up in two shades, where without
# it they are smoothed. The window paints first before fontconfig's
# configuration is read, so it must be drawn again once it has been. A
# configuration that cannot be read in time, endless or a scan of the whole
# system with no cache, never holds the window: it keeps the faces it painted
# with, says so once and goes on answering.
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
mkdir -p "$scratch/sharp/fontconfig" "$scratch/plain" "$scratch/system/fontconfig" "$scratch/cache"
cat >"$scratch/sharp/fontconfig/fonts.conf" <<'XML'
<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><match target="font"><edit name="antialias" mode="assign"><bool>false</bool></edit></match></fontconfig>
XML
cat >"$scratch/system/fontconfig/fonts.conf" <<'XML'
<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><dir>/usr</dir></fontconfig>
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

# name | environment
for condition in "endless|FONTCONFIG_FILE=/dev/zero" \
    "uncached|XDG_CONFIG_HOME=$scratch/system XDG_CACHE_HOME=$scratch/cache"; do
    IFS='|' read -r name environment <<<"$condition"
    read -r -a environment <<<"$environment"
    env "${environment[@]}" "$program" 2>"$scratch/$name.err" &
    app=$!
    window=$(waitwindow Tessarin) || fail "$name: no window titled Tessarin"
    said() { [ -s "$scratch/$name.err" ]; }
    pollseconds=30 waitfor said || fail "$name: nothing said of a font configuration never read"
    pollseconds=5 waitfor smoothed || fail "$name: the caption is drawn in $(shades) shades, not smoothed"
    closeandwait "$closewindow" "$window"
    [ "$(wc -l <"$scratch/$name.err")" = 1 ] &&
        grep -q "^tessarin: fontconfig's configuration could not be read within" "$scratch/$name.err" ||
        { cat "$scratch/$name.err"; fail "$name: not said once"; }
    echo "ok: $name: the window keeps its faces and answers"
done
echo "4 passed, 0 failed"
