#!/usr/bin/env bash
# tessarin --steps and --steps-bits: the working on stdout with no display,
# in each notation, and the statuses of refused input and usage errors.
#   stepscommand_test.sh TESSARIN
set -euo pipefail
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

# run ARGUMENTS...: sets status, out and err; no display, no window system.
run() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$scratch" \
        "$program" "$@" >"$scratch/out" 2>"$scratch/err" </dev/null || status=$?
    out=$(cat "$scratch/out")
    err=$(cat "$scratch/err")
}
# says STATUS TEXT ARGUMENTS...: the status, and TEXT among the lines on stdout.
says() {
    local want=$1 text=$2
    shift 2
    run "$@"
    [ "$status" = "$want" ] || fail "'tessarin $*' ended with $status, not $want: $err"
    grep -qF -- "$text" "$scratch/out" || fail "'tessarin $*' does not say '$text':
$out"
}

says 0 "32 位：0011 1101 1100 1100 1100 1100 1100 1101 = 3DCCCCCDH" --steps 0.1
[ -z "$err" ] || fail "--steps 0.1 wrote on stderr: $err"
says 0 "机器数：BF400000H" --steps -0.75
says 0 "数为负，符号位 s = 1" --steps -0.75
says 0 "机器数：40400000H" --steps 0x1.8p1
says 0 "机器数：3FC00000H" --steps １．５
says 0 "机器数：000116C2H" --steps 1e-40
says 0 "机器数：42C80000H" --steps 1 2
says 0 "机器数：3DCCCCCCH" --steps 0.1 --rounding zero
says 0 "恒置1" --steps 0.1 --rounding jam
says 0 "机器数：3FB999999999999AH" --steps 0.1 --double
says 0 "真值 = -12288" --steps-bits C6400000H
says 0 "真值 = 20.59375" --steps-bits 0x41A4C000
says 0 "真值 = 20.59375" --steps-bits "0 10000011 01001001100000000000000"
says 0 "真值 = 20.59375" --steps-bits "0x41A4 0xC000"
says 0 "偏置值 1023" --steps-bits 400921FB54442D18H --double
says 0 "## 6. 结果" --steps 0.1 --format markdown
says 0 '\section*{' --steps 0.1 --format latex
says 0 '\end{document}' --steps-bits 3F800000 --format latex

# An overflow is refused as the window refuses it, with the working of why.
says 1 "上溢" --steps 3.5e38
[ "$err" = "tessarin: 发生未知错误，可能溢出了！" ] || fail "the overflow says on stderr: $err"
says 0 "最大的有限数" --steps 3.5e38 --rounding zero
# Refused input: status 1, one line on stderr, nothing on stdout.
for pattern in 4049 "0x4049 0FD0 11" xyz; do
    run --steps-bits "$pattern"
    [ "$status" = 1 ] && [ -z "$out" ] || fail "--steps-bits '$pattern': $status, $out"
    [[ "$err" == "tessarin: '$pattern' is no single's pattern"* ]] || fail "--steps-bits: $err"
done
run --steps-bits 40490FDB --double
[ "$status" = 1 ] && [[ "$err" == *"is no double's pattern"* ]] || fail "a single as a double: $err"
run --steps 1 1e999
[ "$status" = 1 ] && [ "$err" = "tessarin: 发生未知错误，可能溢出了！" ] || fail "1 E 1e999: $err"

# Usage errors: status 2, one line pointing to --help.
for args in "--steps" "--steps-bits" "--steps 1 --format html" "--steps 1 --format" \
    "--steps 1 --rounding sideways" "--steps 1 --frobnicate" "--steps 1 --steps 2"; do
    # shellcheck disable=SC2086
    run $args
    [ "$status" = 2 ] || fail "'tessarin $args' ended with $status, not 2"
    [ "$(wc -l <"$scratch/err")" = 1 ] && [[ "$err" == *"see 'tessarin --help'" ]] ||
        fail "'tessarin $args' wrote: $err"
done
# Control bytes in an argument are shown escaped, never sent to the terminal.
run --steps 1 --rounding $'\e[31mred'
[[ "$err" == *"'\\x1b[31mred'"* ]] || fail "an escape sequence reached stderr: $err"
echo "stepscommand_test: passed"
