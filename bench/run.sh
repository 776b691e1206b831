#!/usr/bin/env bash
# The benchmarks as one short table: the conversions against their library
# baselines (medians of repeated runs in one process), the memory that banner
# clicks keep, then start-up.
#   run.sh BUILD-DIR
set -euo pipefail
build=$1
here=$(dirname "$0")

json=$(mktemp)
# Repetitions interleaved at random, so that a change in the machine's load
# falls on ours and the baselines alike.
"$build/bench/core_bench" --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_format=json >"$json" 2>/dev/null
python3 - "$json" <<'PY'
import json, sys
rows = {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") in ("median", "cv"):
        rows.setdefault(b["run_name"], {})[b["aggregate_name"]] = b["real_time"]
median = lambda name: rows[name]["median"]
spread = lambda name: 100 * rows[name]["cv"] if "cv" in rows[name] else 0
print(f"{'conversion, median of 9 (ns)':32} {'ours':>8} {'baseline':>9} {'ratio':>7} {'goal':>7}  (spread; baseline)")
for label, ours, base, goal, what in (
        ("encoder, twelve decimals", "Encodesingle/twelve", "EncodeBaseline/twelve", None,
         "from_chars<float> + 32 digits in place"),
        ("encoder, mix of 20,000", "Encodesingle/mix", "EncodeBaseline/mix", 1.5,
         "from_chars<float> + 32 digits in place"),
        ("decoder, twelve patterns", "Decodesingle/twelve", "DecodeBaseline/twelve", None,
         "snprintf %.6e"),
        ("decoder, mix of 20,000", "Decodesingle/mix", "DecodeBaseline/mix", 0.6,
         "snprintf %.6e")):
    ratio = median(ours) / median(base)
    verdict = "" if goal is None else f"{'<=' if ratio <= goal else '>'}{goal:.2f}"
    print(f"{label:32} {median(ours):8.1f} {median(base):9.1f} {ratio:7.2f} {verdict:>7}"
          f"  (±{spread(ours):.0f}%, ±{spread(base):.0f}%; {what})")
print(f"{'encoder, mantissa length':32} {'ns':>8} {'ns/digit':>9}")
for digits, name in ((10, "10"), (1000, "10^3"), (1000000, "10^6")):
    t = median(f"EncodeLongMantissa/{digits}")
    print(f"{'  ' + name + ' digits':32} {t:8.0f} {t / digits:9.2f}")
print(f"{'the working (转换步骤), goal 100 ms':32} {'µs':>8}")
for label, name in (("  二进制 of 0.1", "StepsOfEncoding/point1"),
                    ("  二进制 of 1E-40 (subnormal)", "StepsOfEncoding/subnormal"),
                    ("  二进制, 10000-digit mantissa", "StepsOfEncoding/mantissa10000"),
                    ("  二进制, 10000-digit subnormal", "StepsOfEncoding/subnormal10000"),
                    ("  二进制, 4000-hex-digit float", "StepsOfEncoding/hexfloat4000"),
                    ("  十进制 of a pattern", "StepsOfDecoding/pattern")):
    print(f"{label:32} {median(name) / 1000:8.1f}")
PY
rm -f "$json"
echo
if [[ -x $build/bench/flipmemory ]]; then
    echo "memory after banner clicks: $("$build/bench/flipmemory" 40000 2>/dev/null)"
    echo
fi
"$here/startup.sh" "$build" 15
echo "($(nproc) cores)"
