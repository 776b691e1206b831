#!/usr/bin/env bash
# The benchmarks as one short table: the conversions against their library
# baselines (medians of repeated runs in one process), then start-up.
#   run.sh BUILD-DIR
set -euo pipefail
build=$1
here=$(dirname "$0")

json=$(mktemp)
"$build/bench/core_bench" --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
    --benchmark_format=json >"$json" 2>/dev/null
python3 - "$json" <<'PY'
import json, sys
runs = {b["run_name"]: b["real_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]
        if b.get("aggregate_name") == "median"}
print(f"{'conversion, median ns':24} {'ours':>9} {'baseline':>9} {'ratio':>9}")
for ours, base, goal in (
        ("Encodesingle", "EncodeBaseline", "from_chars<float> + 32 digits"),
        ("Encodesingle", "EncodeBaselineShaped", "the same, as an EncodeOutcome"),
        ("Decodesingle", "DecodeBaseline", "snprintf %.6e"),
        ("Decodesingle", "DecodeBaselineShaped", "the same, as a DecodeOutcome")):
    print(f"{ours:24} {runs[ours]:9.1f} {runs[base]:9.1f} {runs[ours] / runs[base]:9.2f}  ({goal})")
PY
rm -f "$json"
echo
"$here/startup.sh" "$build" 15
echo "($(nproc) cores)"
