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

# Control-flow protection on x86: the linker marks the program for indirect
# branch tracking and shadow stacks (IBT, SHSTK) only when every object it
# links carries the mark. Every object built here must; the C library's start
# files (Scrt1.o, crti.o, crtn.o) carry it only where the distribution builds
# the C library so (not Debian 12, whose libc lacks it too), and then the
# program must carry it as well.
unmarked() { # OBJECT-OR-ARCHIVE...: those, or the archive members, without the mark
    for file in "$@"; do
        readelf -n "$file" | awk -v file="$file" '
            /^File: / { if (name != "" && !marked) print name; name = $2; marked = 0 }
            /x86 feature: .*IBT, SHSTK/ { marked = 1 }
            END { if (name == "") name = file; if (!marked) print name }'
    done
}
if [ "$(uname -m)" = x86_64 ]; then
    # What the program is linked from, as CMake links it.
    mapfile -t linked < <(tr ' ' '\n' <"$build/app/CMakeFiles/tessarin.dir/link.txt" |
        grep -E '\.(o|a)$' | grep -v '^/')
    [ "${#linked[@]}" -gt 3 ] || { echo "FAIL: no objects found in the program's link line"; exit 1; }
    missing=$(cd "$build/app" && unmarked "${linked[@]}")
    [ -z "$missing" ] || { echo "$missing"; echo "FAIL: objects built without IBT and SHSTK"; exit 1; }
    startfiles=()
    for file in Scrt1.o crti.o crtn.o; do startfiles+=("$(gcc -print-file-name="$file")"); done
    if [ -z "$(unmarked "${startfiles[@]}")" ]; then
        readelf -n "$root/usr/bin/tessarin" | grep -q "x86 feature: .*IBT, SHSTK" ||
            { echo "FAIL: the program lacks the IBT and SHSTK property note"; exit 1; }
    else
        echo "IBT, SHSTK: every object built here is marked; not the C library's start files"
    fi
fi

source "$(dirname "$0")/../support/xvfb.sh"
"$root/usr/bin/tessarin" &
app=$!
window=$(waitwindow Tessarin) || fail "the installed program shows no window"
xprop -id "$window" WM_CLASS | grep -q '"tessarin"' || fail "unexpected WM_CLASS"
closeandwait "$closewindow" "$window"
echo "1 passed, 0 failed"
