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
manifestname=tessarin-files.txt # as tessarin.nsi names it

refuse() {
    echo "makeinstaller.sh: $*" >&2
    exit 1
}
# Text inside a double-quoted string of the installer script: '$' starts a
# variable, a define or an escape there, so it is doubled. Quotes and line
# breaks cannot be written at all: the names are checked below.
escaped() { printf '%s' "${1//\$/\$\$}"; }
# The staged files go into the script under numbered names of its own, so
# their names are written only as strings (where '$' is escaped), never as
# the paths that makensis reads.
payload="$work/payload"
rm -rf "$payload"
mkdir -p "$payload"
case $payload in
*'"'* | *'$'* | *$'\n'* | *$'\r'* | *'*'* | *'?'*)
    refuse "cannot write the path '$payload' into the installer script" ;;
esac
# The Windows form of a path relative to the install folder.
winpath() { printf '%s' "${1//\//\\}"; }

# Every staged path must be a name Windows can hold: printable ASCII without
# <>:"\|?* (the installer script's File would also read * and ? as patterns),
# no part that is empty, "." or "..", or ends in a dot or a blank.
LC_ALL=C
[ -z "$(find "$stage" -name $'*[\n\r]*' -print -quit)" ] ||
    refuse "a staged name Windows cannot hold: $(find "$stage" -name $'*[\n\r]*' -print -quit)"
(cd "$stage" && find . -mindepth 1 | sort | sed 's|^\./||') >"$work/paths"
while IFS= read -r path; do
    [[ $path =~ ^[\ -~]+$ ]] && [[ ! $path =~ [\<\>:\"\\\|\?\*] ]] ||
        refuse "a staged name Windows cannot hold: '$path'"
    # makensis reads '${' as a define even after a doubled '$'.
    [[ $path != *'${'* ]] || refuse "a staged name the installer script cannot hold: '$path'"
    IFS=/ read -ra parts <<<"$path"
    for part in "${parts[@]}"; do
        [[ -n $part && $part != . && $part != .. && ! $part =~ [.\ ]$ ]] ||
            refuse "a staged name Windows cannot hold: '$path'"
    done
    [ "$path" != "$manifestname" ] && [ "$path" != uninstall.exe ] ||
        refuse "the stage holds '$path', a name the installer writes itself"
done <"$work/paths"

# files.nsh installs the staged files folder by folder; checks.nsh makes sure
# that none of them would replace a file the installer did not put there; the
# manifest lists exactly what an install leaves, for the uninstaller and for
# the next version's installer: files, then folders deepest first.
(cd "$stage" && find . -type d | sort | sed 's|^\./||') >"$work/dirs"
: >"$work/files.nsh"
: >"$work/checks.nsh"
: >"$work/manifest"
number=0
while IFS= read -r d; do
    if [ "$d" = . ]; then
        echo 'SetOutPath "$INSTDIR"' >>"$work/files.nsh"
    else
        echo "SetOutPath \"\$INSTDIR\\$(escaped "$(winpath "$d")")\"" >>"$work/files.nsh"
    fi
    while IFS= read -r f; do
        rel=$f
        [ "$d" = . ] || rel="$d/$f"
        number=$((number + 1))
        cp "$stage/$rel" "$payload/$number"
        echo "File \"/oname=$(escaped "$f")\" \"$payload/$number\"" >>"$work/files.nsh"
        echo "!insertmacro Unclaimed \"$(escaped "$(winpath "$rel")")\"" >>"$work/checks.nsh"
        printf '%s\r\n' "$(winpath "$rel")" >>"$work/manifest"
    done < <(cd "$stage/$d" && find . -maxdepth 1 -type f | sort | sed 's|^\./||')
done <"$work/dirs"
for own in uninstall.exe "$manifestname"; do
    echo "!insertmacro Unclaimed \"$own\"" >>"$work/checks.nsh"
    printf '%s\r\n' "$own" >>"$work/manifest"
done
sort -r "$work/dirs" | grep -vx . | while IFS= read -r d; do
    printf '%s\\\r\n' "$(winpath "$d")" >>"$work/manifest"
done || true

makensis -V2 -NOCD \
    -DVERSION="$version" \
    -DSIZEKB="$(du -sk "$stage" | cut -f1)" \
    -DOUTFILE="$out/tessarin-$version-setup.exe" \
    -DICON="$here/../tessarin.ico" \
    -DLICENSE="$here/../../LICENSE" \
    -DFILES="$work/files.nsh" \
    -DCHECKS="$work/checks.nsh" \
    -DMANIFESTFILE="$work/manifest" \
    "$here/tessarin.nsi"
