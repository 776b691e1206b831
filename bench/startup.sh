#!/usr/bin/env bash
# Start-up time (to the window being mapped) and resident memory then, of
# tessarin beside an empty Qt window of the same size (the floor) and the same
# window with one Chinese caption, taking turns, under Xvfb.
#   startup.sh BUILD-DIR [RUNS]
set -euo pipefail
build=$1
runs=${2:-15}
source "$(dirname "$0")/../tests/support/xvfb.sh"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
watch() { "$build/bench/mapwatch" "$@" 2>/dev/null; }

results=$(mktemp -d)
watch "$build/app/tessarin" >/dev/null # warm the caches once
for _ in $(seq "$runs"); do
    watch "$build/app/tessarin" >>"$results/tessarin"
    watch "$build/bench/emptywindow" >>"$results/empty"
    watch "$build/bench/emptywindow" text >>"$results/text"
done
column() { cut -d' ' -f"$2" "$results/$1" | median; }
ratio() { echo "$1 / $2" | bc -l; }

t=$(column tessarin 1) e=$(column empty 1) x=$(column text 1)
tm=$(column tessarin 2) em=$(column empty 2) xm=$(column text 2)
printf '%-24s %9s %9s %9s %9s %9s\n' "start-up, median of $runs" tessarin empty ratio "1 label" ratio
printf '%-24s %9s %9s %9.2f %9s %9.2f\n' "time to map (ms)" "$t" "$e" "$(ratio "$t" "$e")" "$x" "$(ratio "$t" "$x")"
printf '%-24s %9s %9s %9.2f %9s %9.2f\n' "resident memory (KiB)" "$tm" "$em" "$(ratio "$tm" "$em")" "$xm" "$(ratio "$tm" "$xm")"
rm -rf "$results"
