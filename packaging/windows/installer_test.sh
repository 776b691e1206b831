#!/usr/bin/env bash
# The installer under Wine, used as a user would: a silent per-user install,
# the installed program started from its Start-menu shortcut and closed, a
# silent uninstall, after which nothing of it may be left.
#   installer_test.sh CACHE_DIR SETUP_EXE
set -euo pipefail
cache=$1
setup=$2
source "$(dirname "$0")/wine.sh"
unset WINEPATH # the installed program must find all it needs beside itself
fail() {
    echo "FAIL: $*"
    exit 1
}
# Waits up to ten seconds for a shell condition.
waitfor() {
    for _ in $(seq 100); do
        eval "$1" && return 0
        sleep 0.1
    done
    return 1
}

profile=$(winepath -u "$(wine cmd /c 'echo %USERPROFILE%' 2>/dev/null | tr -d '\r')")
instdir="$profile/AppData/Local/Programs/Tessarin"
shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tessarin.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessarin'
running() { pgrep -f 'Programs.Tessarin.tessarin\.exe' >/dev/null; }
value() { wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | awk -v n="$1" '$1 == n { $1 = $2 = ""; sub(/^ +/, ""); print }'; }

# What an earlier, interrupted run may have left in this prefix.
rm -rf "$instdir" "$shortcut"
wine reg delete "$key" /f >/dev/null 2>&1 || true
# The user's program folder is Windows' own (shared by per-user installs), though
# a fresh Wine prefix lacks it.
mkdir -p "$(dirname "$instdir")"
# Every file of the user's and the programs' folders, but the temporary ones.
snapshot() {
    (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -path '*/Temp' -prune -o -print |
        sort)
}
before=$(snapshot)

wine "$setup" /S >/dev/null 2>&1 || fail "the installer ended with status $?"
for f in tessarin.exe uninstall.exe tessarin-files.txt Qt6Widgets.dll platforms/qwindows.dll \
    styles/qwindowsvistastyle.dll; do
    [ -f "$instdir/$f" ] || fail "not installed: $f"
done
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
[ "$(value DisplayName)" = Tessarin ] || fail "Add/Remove Programs: no DisplayName"
version=$(basename "$setup" | sed 's/^tessarin-\(.*\)-setup\.exe$/\1/')
[ "$(value DisplayVersion)" = "$version" ] || fail "Add/Remove Programs: version is not $version"
[ -n "$(value Publisher)" ] || fail "Add/Remove Programs: no Publisher"
# The manifest lists exactly what was installed.
listed=$(tr -d '\r' <"$instdir/tessarin-files.txt" | grep -v '\\$' | tr '\\' / | LC_ALL=C sort)
[ "$listed" = "$(cd "$instdir" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)" ] ||
    fail "the manifest does not list exactly the installed files"
echo "installed into $instdir"

wine start /unix "$shortcut" >/dev/null 2>&1
waitfor 'xdotool search --onlyvisible --name "^Tessarin\$" >/dev/null 2>&1' ||
    fail "the installed program opened no window"
running || fail "the window is not the installed program's"
window=$(xdotool search --onlyvisible --name '^Tessarin$' | head -n 1)
# Wine gives an owned window no taskbar entry on the X side either.
[[ $(xprop -id "$window" _NET_WM_STATE) == *_NET_WM_STATE_SKIP_TASKBAR* ]] ||
    fail "the window would get a taskbar button"
# As the close button does: WM_CLOSE to the program's windows.
wine taskkill /im tessarin.exe >/dev/null 2>&1 || true
waitfor '! running' || fail "the program did not end when its window closed"
echo "the installed program opened its window and ended on close"

wine "$instdir/uninstall.exe" /S >/dev/null 2>&1 || fail "the uninstaller ended with status $?"
# It finishes from a temporary copy of itself, after this call returns.
waitfor '[ ! -e "$instdir" ]' || fail "still installed: $(cd "$instdir" && find . | head)"
wine reg query "$key" >/dev/null 2>&1 && fail "Add/Remove Programs still lists Tessarin"
left=$(diff <(echo "$before") <(snapshot) | sed -n "s/^> //p" || true)
[ -z "$left" ] || fail "left behind: $left"
echo "uninstalled; nothing left behind"
