#!/usr/bin/env bash
# Builds the installer from a staged folder with makensis.
#   makeinstaller.sh STAGE_DIR VERSION OUT_DIR    writes OUT_DIR/tessarin-VERSION-setup.exe
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
stage=$(cd "$1" && pwd)
version=$2
out=$(cd "$3" && pwd)
work="$out/nsis"
mkdir -p "$work"

# The install and uninstall lists, folder by folder, from the staged files.
winpath() { [ "$1" = . ] && echo '$INSTDIR' || echo "\$INSTDIR\\${1//\//\\}"; }
(cd "$stage" && find . -type d | sort | sed 's|^\./||') >"$work/dirs"
: >"$work/files.nsh"
: >"$work/unfiles.nsh"
while read -r d; do
    echo "SetOutPath \"$(winpath "$d")\"" >>"$work/files.nsh"
    (cd "$stage/$d" && find . -maxdepth 1 -type f | sort | sed 's|^\./||') | while read -r f; do
        rel=$f
        [ "$d" = . ] || rel="$d/$f"
        echo "File \"$stage/$rel\"" >>"$work/files.nsh"
        echo "Delete \"$(winpath "$rel")\"" >>"$work/unfiles.nsh"
    done
done <"$work/dirs"
sort -r "$work/dirs" | grep -vx . | while read -r d; do
    echo "RMDir \"$(winpath "$d")\"" >>"$work/unfiles.nsh"
done

makensis -V2 -NOCD \
    -DVERSION="$version" \
    -DSIZEKB="$(du -sk "$stage" | cut -f1)" \
    -DOUTFILE="$out/tessarin-$version-setup.exe" \
    -DICON="$here/../tessarin.ico" \
    -DLICENSE="$here/../../LICENSE" \
    -DFILES="$work/files.nsh" \
    -DUNFILES="$work/unfiles.nsh" \
    "$here/tessarin.nsi"
