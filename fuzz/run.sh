#!/usr/bin/env bash
# Runs each fuzz target once on megabyte-sized inputs made here, then fuzzes it
# for SECONDS from a copy of its seed corpus, and prints executions per second.
#   run.sh BIN-DIR SECONDS
set -euo pipefail
bin=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

megabyte=$(head -c 1048576 /dev/zero | tr '\0' '7')
status=0
printf '%-12s %10s %12s %8s\n' target seconds executions exec/s
for target in encode_fuzz decode_fuzz numval_fuzz pattern_fuzz orders_fuzz; do
    corpus=$work/$target
    big=$work/$target-big
    mkdir -p "$corpus" "$big"
    cp "$here/corpus/$target"/* "$corpus/"
    case $target in
    encode_fuzz)
        printf '+\n%s\n0' "$megabyte" >"$big/mantissa"
        printf '+\n1\n%s' "$megabyte" >"$big/exponent"
        printf '+\n0.%s\n-%s' "$megabyte" "$megabyte" >"$big/both" ;;
    decode_fuzz)
        printf '0\n10000000\n%s' "$megabyte" >"$big/fraction"
        printf '0\n01101000\n%s' "$megabyte" >"$big/small" ;;
    numval_fuzz)
        printf '%s' "$megabyte" >"$big/digits"
        printf '1e-%s' "$megabyte" >"$big/exponent"
        printf '0x%s' "$megabyte" >"$big/hex" ;;
    pattern_fuzz)
        printf '%s' "$megabyte" >"$big/digits" ;;
    orders_fuzz)
        printf '%s' "$megabyte" >"$big/digits"
        printf '1 2\n%s' "$megabyte" >"$big/expected" ;;
    esac
    log=$work/$target.log
    if ! "$bin/$target" -rss_limit_mb=4096 -timeout=60 -artifact_prefix="$work/" "$big"/* \
        >"$log" 2>&1 ||
        ! "$bin/$target" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=4096 \
            -timeout=20 -print_final_stats=1 -artifact_prefix="$work/" "$corpus" >>"$log" 2>&1; then
        status=1
        echo "$target FAILED:"
        grep -E "ERROR|SUMMARY|==[0-9]+==" "$log" | head -20 || tail -30 "$log"
        for crash in "$work"/crash-* "$work"/timeout-* "$work"/oom-*; do
            [ -f "$crash" ] && cp "$crash" "$here/" && echo "kept $here/$(basename "$crash")"
        done
    fi
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
    printf '%-12s %10s %12s %8s\n' "$target" "$seconds" "$runs" $((runs / seconds))
done
exit $status
