#!/usr/bin/env bash
# Start-up of tessarin beside an empty Qt window of the same size (the floor)
# and the same window with one Chinese caption, under Xvfb and a session bus
# as on a desktop: time to the first finished paint, the processor time and
# resident memory by then, and both again 0.4 s later (what was put off until
# after the first paint). One warm-up run each, then the three take turns.
#   startup.sh BUILD-DIR [RUNS]
set -euo pipefail
build=$1
runs=${2:-15}
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- "$0" "$@"
fi
source "$(dirname "$0")/../tests/support/xvfb.sh"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

results=$(mktemp -d)
load=$(cut -d' ' -f1 /proc/loadavg)
trap 'cleanup; rm -rf "$results"' EXIT
programs=(tessarin empty text)
watch() { # NAME
    case $1 in
    tessarin) "$build/bench/paintwatch" "$build/app/tessarin" ;;
    empty) "$build/bench/paintwatch" "$build/bench/emptywindow" ;;
    text) "$build/bench/paintwatch" "$build/bench/emptywindow" text ;;
    esac
}
for program in "${programs[@]}"; do watch "$program" >/dev/null; done # warm the caches
for run in $(seq "$runs"); do
    # A different one goes first each run, so none always follows the same.
    for i in 0 1 2; do
        program=${programs[$(((run + i) % 3))]}
        # A display under load may refuse a connection now and then: one more try.
        watch "$program" >>"$results/$program" || watch "$program" >>"$results/$program" ||
            { echo "startup: $program failed" >&2; exit 1; }
    done
done

python3 - "$results" "$runs" "$load" "$(cut -d' ' -f1 /proc/loadavg)" "$(nproc)" <<'PY'
import statistics, sys
folder, runs, before, after, cores = sys.argv[1], int(sys.argv[2]), *map(float, sys.argv[3:6])
columns = {name: list(zip(*(map(float, line.split()) for line in open(f"{folder}/{name}"))))
           for name in ("tessarin", "empty", "text")}

def quartiles(values):
    q = statistics.quantiles(values, n=4)
    return statistics.median(values), q[0], q[2]

print(f"{'start-up, median of ' + str(runs):26} {'tessarin':>18} {'empty':>18} {'1 caption':>18}"
      f" {'/empty':>7} {'goal':>5} {'/1 caption':>10} {'goal':>5}")
rows = (("time to paint (ms)", 0, 1, 1.2, 0.9), ("processor time (ms)", 1, 1, 1.2, 0.9),
        ("memory at paint (MiB)", 2, 1 / 1024, 1.15, None),
        ("processor, 0.4 s on (ms)", 3, 1, None, None), ("memory, 0.4 s on (MiB)", 4, 1 / 1024, None, None))
for label, index, unit, goal_empty, goal_text in rows:
    cells, medians = [], {}
    for name in ("tessarin", "empty", "text"):
        median, low, high = (v * unit for v in quartiles(columns[name][index]))
        medians[name] = median
        cells.append(f"{median:6.1f} ({low:5.1f}-{high:5.1f})")
    def ratio(base, goal):
        r = medians["tessarin"] / medians[base]
        mark = "" if goal is None else ("ok" if r <= goal else "MISS")
        return f"{r:7.2f} {mark:>5}"
    print(f"{label:26} {cells[0]:>18} {cells[1]:>18} {cells[2]:>18} "
          f"{ratio('empty', goal_empty)} {ratio('text', goal_text).rjust(16)}")
print("(medians, with the quartiles in brackets; goals: paint and processor time <= 1.2x empty "
      "and <= 0.9x one caption, memory <= 1.15x empty)")
print(f"(load average {before:.1f} before, {after:.1f} after, on {cores:.0f} cores"
      + ("; a loaded machine: compare the ratios only" if max(before, after) > cores / 4 else "") + ")")
PY
