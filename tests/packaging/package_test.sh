#!/usr/bin/env bash
# Builds the .deb from this build tree, unpacks it into a scratch root, checks
# every installed file and the metadata, and starts the installed program.
#   package_test.sh BUILD-DIR CLOSEWINDOW
set -euo pipefail
build=$1
closewindow=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/out" >/dev/null)
deb=$(ls "$scratch"/out/tessarin_*.deb)
id=io.github.tessarin.Tessarin

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 "fonts-noto-cjk | fonts-arphic-uming"; do
    [[ "$depends" == *"$needed"* ]] || { echo "FAIL: Depends lacks $needed"; exit 1; }
done
# A Wayland session needs the toolkit's Wayland plugin.
[[ "$(dpkg-deb -f "$deb" Recommends)" == *qt6-wayland* ]] ||
    { echo "FAIL: the package does not recommend qt6-wayland"; exit 1; }

root=$scratch/root
dpkg -x "$deb" "$root"
for file in usr/bin/tessarin usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
    usr/share/icons/hicolor/{16x16,32x32,48x48,256x256}/apps/$id.png \
    usr/share/icons/hicolor/scalable/apps/$id.svg; do
    [ -f "$root/$file" ] || { echo "FAIL: the package lacks /$file"; exit 1; }
done
desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"

source "$(dirname "$0")/../support/xvfb.sh"
"$root/usr/bin/tessarin" &
app=$!
window=$(waitwindow Tessarin) || fail "the installed program shows no window"
xprop -id "$window" WM_CLASS | grep -q '"tessarin"' || fail "unexpected WM_CLASS"
closeandwait "$closewindow" "$window"
echo "1 passed, 0 failed"
