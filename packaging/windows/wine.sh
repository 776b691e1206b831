# Sourced by the Windows test scripts: a private Xvfb display and a Wine prefix
# of Tessarin's own under $cache, whose title bars draw Han characters. Exports
# DISPLAY and the WINE* variables; on exit stops the display and the prefix's
# wine server. The display never resets between clients (-noreset), so none is
# refused while it would. Set wine_screen (WIDTHxHEIGHT) before sourcing to change the display.
wine_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
for tool in Xvfb wine wineserver; do
    command -v "$tool" >/dev/null || { echo "FAIL: missing $tool"; exit 1; }
done
# The font that fontlink.reg names; Wine finds the host's fonts through fontconfig.
[ -f /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc ] ||
    { echo "FAIL: no Noto Sans CJK (fonts-noto-cjk)"; exit 1; }

wine_displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${wine_screen:-1280x1024}x24" -nolisten tcp -noreset \
    3>"$wine_displayfile" >/dev/null 2>&1 &
wine_xvfb=$!
for _ in $(seq 100); do [ -s "$wine_displayfile" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$wine_displayfile")
rm -f "$wine_displayfile"

export WINEPREFIX="$cache/wine-$(dpkg-query -W -f='${Version}' wine64 | tr -c 'A-Za-z0-9.\n' -)"
export WINEDEBUG=-all
# No Mono or Gecko offers; no host menu entries for the shortcuts an installer makes.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEARCH=win64
wine_cleanup() {
    # Waits for the server to go, so that a script run next starts on a fresh one.
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    kill "$wine_xvfb" 2>/dev/null || true
}
trap wine_cleanup EXIT

# Made again when Wine or the font links change.
wine_stamp="$(dpkg-query -W -f='${Version}' wine64) $(sha256sum <"$wine_here/fontlink.reg")"
if [ "$(cat "$WINEPREFIX/.tessarin-ready" 2>/dev/null)" != "$wine_stamp" ]; then
    echo "Creating the Wine prefix $WINEPREFIX"
    rm -rf "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1 </dev/null
    wine regedit /S "$(winepath -w "$wine_here/fontlink.reg")" >/dev/null 2>&1 </dev/null
    links=$(wine reg query 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
        /v Tahoma 2>/dev/null || true)
    [[ $links == *NotoSansCJK* ]] || { echo "FAIL: the font link was not stored"; exit 1; }
    wineserver -w
    echo "$wine_stamp" >"$WINEPREFIX/.tessarin-ready"
fi

# A persistent server, and the system processes started before any test: they
# would otherwise inherit, and hold open, the first test's output pipe.
wineserver -p >/dev/null 2>&1 </dev/null
wine wineboot >/dev/null 2>&1 </dev/null

# The Windows form of a Unix path.
winpath() { winepath -w "$1" 2>/dev/null; }
