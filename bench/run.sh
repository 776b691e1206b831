#!/usr/bin/env bash
# The benchmarks as short tables: the conversions against their library
# baselines (ours and the baseline in alternating passes in one process),
# the working of a long mantissa shown in the steps window, the memory that
# banner clicks keep, start-up against an empty and a
# one-caption window, and where start-up's work goes, phase by phase.
#   run.sh BUILD-DIR
set -euo pipefail
build=$1
here=$(dirname "$0")

"$build/bench/core_bench"
echo
if [[ -x $build/bench/stepswindow ]]; then
    "$build/bench/stepswindow" 2>/dev/null
    echo
fi
if [[ -x $build/bench/flipmemory ]]; then
    echo "memory after banner clicks: $("$build/bench/flipmemory" 40000 2>/dev/null)"
    echo
fi
"$here/startup.sh" "$build" 25
echo
"$here/phases.sh" "$build" 3
echo "($(nproc) cores)"
