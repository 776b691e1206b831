# Sourced at the top of a test script: runs the script again inside a session
# bus of its own, as a desktop session has one, and leaves the buses' routine
# chatter out of its log.
#   source sessionbus.sh "$0" "$@"
command -v dbus-run-session >/dev/null || { echo "FAIL: missing dbus-run-session"; exit 1; }
if [ -z "${TESSARIN_SESSION_BUS:-}" ]; then
    TESSARIN_SESSION_BUS=1 dbus-run-session -- bash "$@" 2>&1 |
        grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
            -e 'SpiRegistry daemon is running' -e '^X connection to .* broken'
    exit "${PIPESTATUS[0]}"
fi
