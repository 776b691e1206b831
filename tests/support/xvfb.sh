# Shared by the X11 test scripts: a private Xvfb display, window lookups, failure.
# Source it; it exports DISPLAY and stops the server (and $app, if set) on exit.

source "$(dirname "${BASH_SOURCE[0]}")/poll.sh"

for tool in Xvfb xdotool xdpyinfo; do
    command -v "$tool" >/dev/null || { echo "FAIL: missing $tool"; exit 1; }
done

# The server picks a free display itself and writes its number to a file.
# -noreset: by default it resets whenever its last client hangs up, and a
# client that connects meanwhile (the program, after xdpyinfo) is refused.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-640x480x24}" -nolisten tcp -noreset \
    3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
display=:$(head -n 1 "$displayfile")
rm -f "$displayfile"
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
unset QT_QPA_PLATFORM
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

fail() {
    echo "FAIL: $*"
    exit 1
}

# Waits for a visible window with this exact title and prints its id.
waitwindow() {
    for _ in $(seq 300); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# Closes the window as a user would and checks that the program ends cleanly.
# The request is repeated: one that comes while a just-dismissed box is still
# modal is ignored, as it should be.
closeandwait() { # closewindow window
    for tick in $(seq 0 99); do
        kill -0 "$app" 2>/dev/null || break
        [ $((tick % 10)) = 0 ] && { "$1" "$2" || true; } # fails once the window is gone
        sleep 0.1
    done
    kill -0 "$app" 2>/dev/null && fail "the program did not end when its window closed"
    wait "$app" || fail "the program ended with status $?"
    app=""
}
