#!/usr/bin/env bash
# The built program under helgrind, started and closed under each platform
# theme (qt6ct, GTK, none): fails on any race that helgrind reports with
# fontconfig running on a thread other than the window's. The application's
# constructor sets the locale and may use fontconfig itself (a platform theme
# does), so no other thread may be loading fontconfig then.
#   fontconfig_race_test.sh TESSARIN CLOSEWINDOW LOG-DIR
set -euo pipefail
program=$1
closewindow=$2
logs=$3
here=$(cd "$(dirname "$0")" && pwd)

command -v valgrind >/dev/null || { echo "FAIL: missing valgrind"; exit 1; }
source "$here/../support/xvfb.sh"

scratch=$(mktemp -d)
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$logs" "$scratch/qt6ct/qt6ct"
trap 'cleanup; rm -rf "$scratch"' EXIT
# A desktop font, so that the theme has fonts of its own to set up.
cat >"$scratch/qt6ct/qt6ct/qt6ct.conf" <<'EOF'
[Fonts]
general="DejaVu Sans,11,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
EOF

# name | environment
conditions=(
    "qt6ct|QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=$scratch/qt6ct"
    "gtk3|QT_QPA_PLATFORMTHEME=gtk3"
    "none|"
)

# Polls COMMAND until it succeeds, for at most SECONDS: the program runs
# some fifty times slower under helgrind.
within() { # SECONDS COMMAND...
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 5))); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}
shown() { window=$(xdotool search --onlyvisible --name '^Tessarin$' 2>/dev/null | head -n 1); [ -n "$window" ]; }
configuring() { grep -q "Scanning config file" "$scratch/$name.out"; }
# Until no further file has been read for three seconds.
configured() {
    local count=-1 now
    for _ in $(seq 60); do
        now=$(grep -c "Scanning config file" "$scratch/$name.out" || true)
        [ "$now" = "$count" ] && return 0
        count=$now
        sleep 3
    done
}
ended() {
    kill -0 "$app" 2>/dev/null || return 0
    "$closewindow" "$window" 2>/dev/null || true
    return 1
}

# The races of a helgrind log in which fontconfig runs on a thread other than
# the window's (thread #1), each record whole. A race between the window's
# fontconfig calls and another thread's own work is not one: the toolkit's
# locks are futexes that helgrind cannot see, so its threads race with
# whatever last used a stack slot.
fontconfigraces() { # LOG
    /usr/bin/python3 - "$1" <<'PY'
import re, sys
records = re.split(r"^==\d+== -{20,}$", open(sys.argv[1]).read(), flags=re.M)
for record in records:
    if "Possible data race" not in record:
        continue
    # One block per access: its thread, then its stack.
    blocks = re.split(r"(?=^==\d+== (?:Possible data race|This conflicts with))", record, flags=re.M)
    for block in blocks:
        thread = re.search(r"by thread #(\d+)", block)
        if thread and thread.group(1) != "1" and "libfontconfig" in block:
            print(record.strip(), end="\n\n")
            break
PY
}

failed=0
for condition in "${conditions[@]}"; do
    IFS='|' read -r name environment <<<"$condition"
    read -r -a environment <<<"$environment"
    log=$logs/helgrind-$name.log
    # FC_DEBUG=1024: fontconfig names on the standard output each configuration
    # file it reads, which the program puts off until its window has painted.
    env "${environment[@]}" FC_DEBUG=1024 valgrind --tool=helgrind --log-file="$log" "$program" \
        >"$scratch/$name.out" 2>"$scratch/$name.err" &
    app=$!
    within 180 shown || fail "$name: no window titled Tessarin under helgrind"
    within 120 configuring || fail "$name: fontconfig's configuration was never read"
    configured
    within 120 ended || fail "$name: the program did not end when its window closed"
    wait "$app" || fail "$name: the program ended with status $?"
    app=""
    grep -q "ERROR SUMMARY" "$log" || fail "$name: helgrind wrote no summary (see $log)"
    races=$(fontconfigraces "$log")
    summary=$(grep -o 'ERROR SUMMARY: [0-9]* errors' "$log" | tail -n 1)
    if [ -n "$races" ]; then
        echo "$races"
        echo "FAIL: $name: $(grep -c "Possible data race" <<<"$races") races with fontconfig" \
            "off the window's thread ($summary in all; see $log)"
        failed=$((failed + 1))
    else
        echo "ok: $name: no race with fontconfig off the window's thread ($summary in all)"
    fi
done
[ "$failed" = 0 ] || exit 1
echo "${#conditions[@]} passed, 0 failed"
