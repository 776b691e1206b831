#!/usr/bin/env bash
# The installer's handling of folders and versions under Wine, with two small
# made-up versions built by makeinstaller.sh (no Qt needed): a fresh install
# into a folder of its own, an upgrade that removes what the new version no
# longer ships, an uninstall that leaves a user's own file, a chosen folder
# holding other files (which the installer neither replaces nor deletes), a
# same-named file in its own folder (refused, nothing changed), an upgrade
# from a version without a manifest, and names that need escaping.
#   upgrade_test.sh CACHE_DIR
set -euo pipefail
cache=$1
here=$(cd "$(dirname "$0")" && pwd)
command -v makensis >/dev/null || { echo "FAIL: missing makensis (nsis)"; exit 1; }
source "$here/wine.sh"
fail() {
    echo "FAIL: $*"
    exit 1
}
waitfor() { # a shell condition, for up to ten seconds
    for _ in $(seq 100); do
        eval "$1" && return 0
        sleep 0.1
    done
    return 1
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"; wine_cleanup' EXIT

# Version 1 ships obsolete.dll, version 2 new.dll instead; both ship names
# that the installer script must escape.
odd=('cost$HOME.dll' '$$INSTDIR$R0.txt' "it's (1) & more.dll")
makestage() { # DIR VERSION FILES...
    local dir=$1 version=$2
    shift 2
    mkdir -p "$dir/platforms"
    for f in tessarin.exe Qt6Core.dll platforms/qwindows.dll "${odd[@]}" "$@"; do
        echo "$f of version $version" >"$dir/$f"
    done
}
makestage "$scratch/stage1" 1.0.0 obsolete.dll
makestage "$scratch/stage2" 2.0.0 new.dll
for v in 1 2; do
    mkdir -p "$scratch/out$v"
    "$here/makeinstaller.sh" "$scratch/stage$v" "$v.0.0" "$scratch/out$v" >/dev/null
done
setup1=$scratch/out1/tessarin-1.0.0-setup.exe
setup2=$scratch/out2/tessarin-2.0.0-setup.exe
# A version from before the manifest, built by that version's scripts: those
# of the commit before the one that brought the manifest in.
manifested=$(git -C "$here" log --format=%H -S'tessarin-files.txt' -- tessarin.nsi | tail -n 1)
[ -n "$manifested" ] || fail "no commit in the history brings in the manifest"
mkdir -p "$scratch/earlier/windows" "$scratch/out0"
for f in tessarin.nsi makeinstaller.sh; do
    git -C "$here" show "$manifested^:packaging/windows/$f" >"$scratch/earlier/windows/$f"
done
cp "$here/../tessarin.ico" "$scratch/earlier/" && cp "$here/../../LICENSE" "$scratch/"
makestage "$scratch/stage0" 0.9.0 obsolete.dll
rm "$scratch/stage0/"{"${odd[0]}","${odd[1]}"} # that version could not escape them

# Names that no installer script can hold are refused when it is built.
for name in 'v${VERSION}.dll' 'a*b.dll' 'what?.dll' 'a"b.dll' 'CON.' $'line\nbreak.dll' 'tessarin-files.txt'; do
    mkdir -p "$scratch/bad/$(dirname "$name")" "$scratch/badout"
    touch "$scratch/bad/$name"
    if "$here/makeinstaller.sh" "$scratch/bad" 1.0.0 "$scratch/badout" >/dev/null 2>"$scratch/err"; then
        fail "makeinstaller.sh took the staged name '$name'"
    fi
    grep -q "^makeinstaller.sh: " "$scratch/err" || fail "makeinstaller.sh said: $(cat "$scratch/err")"
    rm -rf "$scratch/bad"
done
bash "$scratch/earlier/windows/makeinstaller.sh" "$scratch/stage0" 0.9.0 "$scratch/out0" >/dev/null
setup0=$scratch/out0/tessarin-0.9.0-setup.exe

profile=$(winepath -u "$(wine cmd /c 'echo %USERPROFILE%' 2>/dev/null | tr -d '\r')")
default="$profile/AppData/Local/Programs/Tessarin"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessarin'
reset() {
    rm -rf "$default" "$profile/Stuff"
    rm -f "$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tessarin.lnk"
    wine reg delete "$key" /f >/dev/null 2>&1 || true
    mkdir -p "$(dirname "$default")"
}
install() { # SETUP [FOLDER]: sets status
    status=0
    if [ $# = 2 ]; then
        wine "$1" /S "/D=$(winpath "$2")" >/dev/null 2>&1 || status=$?
    else
        wine "$1" /S >/dev/null 2>&1 || status=$?
    fi
}
uninstall() { # FOLDER: waits until its uninstaller (run from a copy) is done
    wine "$1/uninstall.exe" /S >/dev/null 2>&1 || fail "the uninstaller ended with status $?"
    waitfor "[ ! -e '$1/uninstall.exe' ]" || fail "the uninstaller did not finish in $1"
    sleep 0.5
}
listing() { (cd "$1" && find . -mindepth 1 | sed 's|^\./||' | LC_ALL=C sort); }
expect() { # FOLDER VERSION EXTRA...: exactly that version's files, and EXTRA
    local want
    want=$( (
        for f in tessarin.exe Qt6Core.dll platforms platforms/qwindows.dll "${odd[@]}" \
            uninstall.exe tessarin-files.txt "${@:3}"; do echo "$f"; done
    ) | LC_ALL=C sort)
    [ "$(listing "$1")" = "$want" ] || fail "$1 holds: $(listing "$1" | tr '\n' ' ')"
    for f in tessarin.exe "${odd[@]}"; do
        [ "$(cat "$1/$f")" = "$f of version $2" ] || fail "$1/$f is not version $2's"
    done
}

# A fresh install, into its own folder by default; names as they were staged.
reset
install "$setup1"
[ "$status" = 0 ] || fail "the installer ended with status $status"
expect "$default" 1.0.0 obsolete.dll
echo "installed version 1 into its own folder, names escaped"

# An upgrade: version 1's obsolete.dll goes, the user's own file stays.
echo mine >"$default/notes.txt"
install "$setup2"
[ "$status" = 0 ] || fail "the upgrade ended with status $status"
expect "$default" 2.0.0 new.dll notes.txt
uninstall "$default"
[ "$(listing "$default")" = notes.txt ] || fail "the uninstall left $(listing "$default")"
wine reg query "$key" >/dev/null 2>&1 && fail "Add/Remove Programs still lists Tessarin"
echo "upgraded to version 2 without version 1's files; the uninstall kept the user's file"

# A chosen folder that holds other files, same-named ones among them: the
# install goes into a folder of its own there; nothing of the user's changes.
reset
mkdir -p "$profile/Stuff"
for f in tessarin.exe uninstall.exe Qt6Core.dll; do echo "the user's $f" >"$profile/Stuff/$f"; done
before=$(cd "$profile/Stuff" && find . -type f -exec md5sum {} + | sort)
install "$setup1" "$profile/Stuff"
[ "$status" = 0 ] || fail "the install into a used folder ended with status $status"
expect "$profile/Stuff/Tessarin" 1.0.0 obsolete.dll
uninstall "$profile/Stuff/Tessarin"
[ ! -e "$profile/Stuff/Tessarin" ] || fail "the uninstall left $profile/Stuff/Tessarin"
after=$(cd "$profile/Stuff" && find . -type f -exec md5sum {} + | sort)
[ "$before" = "$after" ] || fail "the user's files changed: $after"
echo "a used folder got a Tessarin folder of its own; the user's files were left alone"

# A file of the same name as one the new version ships, which the installer
# did not put there: refused before anything changes.
reset
install "$setup1"
echo "the user's new.dll" >"$default/new.dll"
before=$(cd "$default" && find . -type f -exec md5sum {} + | sort)
install "$setup2"
[ "$status" = 2 ] || fail "the upgrade over a user's new.dll ended with status $status, not 2"
[ "$before" = "$(cd "$default" && find . -type f -exec md5sum {} + | sort)" ] ||
    fail "the refused upgrade changed the folder"
echo "a same-named file of the user's was refused, nothing changed"

# An upgrade from a version without a manifest: its own uninstaller removes it.
reset
install "$setup0"
[ "$status" = 0 ] && [ -f "$default/obsolete.dll" ] || fail "the earlier version did not install"
install "$setup2"
[ "$status" = 0 ] || fail "the upgrade from the earlier version ended with status $status"
expect "$default" 2.0.0 new.dll
uninstall "$default"
[ ! -e "$default" ] || fail "the uninstall left $(listing "$default")"
echo "upgraded from a version without a manifest; the uninstall left nothing"
echo "1 passed, 0 failed"
