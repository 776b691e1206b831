#!/usr/bin/env bash
# Builds the .deb from this build tree, has lintian check it, unpacks it into a
# scratch root, checks every installed file and the metadata, and starts the
# installed program.
#   package_test.sh BUILD-DIR CLOSEWINDOW
set -euo pipefail
build=$1
closewindow=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/out" >/dev/null)
deb=$(ls "$scratch"/out/tessarin_*.deb)
id=io.github.tessarin.tessarin

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 "fonts-noto-cjk | fonts-arphic-uming"; do
    [[ "$depends" == *"$needed"* ]] || { echo "FAIL: Depends lacks $needed"; exit 1; }
done
[[ "$(dpkg-deb -f "$deb" Recommends)" == *qt6-wayland* ]] || { echo "FAIL: Recommends lacks qt6-wayland"; exit 1; }

# Debian's own checks: no error or warning, and no hardening flag missing, not
# even one that lintian only mentions as information.
lintian=$(lintian --pedantic --display-info --fail-on error,warning "$deb") ||
    { echo "$lintian"; echo "FAIL: lintian reports errors or warnings"; exit 1; }
echo "lintian: ${lintian:-no tags}"
! grep -q "hardening-" <<<"$lintian" || { echo "FAIL: the program lacks hardening"; exit 1; }

root=$scratch/root
dpkg -x "$deb" "$root"
for file in usr/bin/tessarin usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
    usr/share/icons/hicolor/{16x16,32x32,48x48,256x256}/apps/$id.png \
    usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/tessarin/screenshot.png \
    usr/share/man/man1/tessarin.1.gz usr/share/doc/tessarin/{copyright,changelog.gz}; do
    [ -f "$root/$file" ] || { echo "FAIL: the package lacks /$file"; exit 1; }
done
desktop-file-validate "$root/usr/share/applications/$id.desktop"
metainfo=$(appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/$id.metainfo.xml" 2>&1) ||
    { echo "$metainfo"; echo "FAIL: the metainfo is invalid"; exit 1; }
! grep -q "^[EWIP]:" <<<"$metainfo" || { echo "$metainfo"; echo "FAIL: the metainfo has issues"; exit 1; }

# The hardening, checked directly too: a position-independent program whose
# relocations are read-only and bound at start-up, with stack protection.
elf=$(readelf --dynamic --program-headers --dyn-syms -W "$root/usr/bin/tessarin")
grep -q "FLAGS_1.*NOW.*PIE" <<<"$elf" || { echo "FAIL: not PIE with -z now"; exit 1; }
grep -q GNU_RELRO <<<"$elf" || { echo "FAIL: no RELRO segment"; exit 1; }
grep -q __stack_chk_fail <<<"$elf" || { echo "FAIL: no stack protector"; exit 1; }

source "$(dirname "$0")/../support/xvfb.sh"
"$root/usr/bin/tessarin" &
app=$!
window=$(waitwindow Tessarin) || fail "the installed program shows no window"
xprop -id "$window" WM_CLASS | grep -q '"tessarin"' || fail "unexpected WM_CLASS"
closeandwait "$closewindow" "$window"
echo "1 passed, 0 failed"
