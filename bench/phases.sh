#!/usr/bin/env bash
# Where start-up goes, phase by phase: tessarin run under callgrind to a
# little after its first paint, its profile cut at each step of main() (and
# at the work put off until after the first paint), beside the empty and the
# one-caption windows. Counts processor instructions, which a loaded machine
# does not change as it changes times; the median of RUNS runs each.
#   phases.sh BUILD-DIR [RUNS]
set -euo pipefail
build=$1
runs=${2:-3}
command -v valgrind >/dev/null || { echo "phases: needs valgrind" >&2; exit 1; }
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- "$0" "$@"
fi
source "$(dirname "$0")/../tests/support/xvfb.sh"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
profiles=$(mktemp -d)
trap 'cleanup; rm -rf "$profiles"' EXIT

# Each profile ends where the next step of main() begins.
steps=(readcommandline deferfontsetup QApplication::QApplication setupapplication Form1::Form1
    platform::showwindow QApplication::exec finishfontsetup)
cuts=()
for step in "${steps[@]}"; do cuts+=("--dump-before=$step*"); done

profile() { # NAME TITLE PROGRAM [ARG...]
    local name=$1 title=$2
    shift 2
    for run in $(seq "$runs"); do
        local dir=$profiles/$name/$run
        mkdir -p "$dir"
        # One file set per process: the program forks a copy that tries the
        # font configuration, whose profile is not the program's.
        valgrind --tool=callgrind "${cuts[@]}" --callgrind-out-file="$dir/part.%p" \
            "$@" 2>"$dir/log" &
        app=$!
        # Some fifty times slower under callgrind: shown, then two seconds for
        # the first paint and what follows it.
        for _ in $(seq 300); do
            xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 && break
            sleep 0.1
        done
        sleep 2
        kill -TERM "$app"
        wait "$app" || true
        find "$dir" -name 'part.*' ! -name "part.$app" ! -name "part.$app.*" -delete
        for file in "$dir"/part."$app"*; do mv "$file" "${file/part.$app/part}"; done
        app=""
    done
}
profile tessarin Tessarin "$build/app/tessarin"
profile empty Empty "$build/bench/emptywindow"
profile text Empty "$build/bench/emptywindow" text

python3 - "$profiles" "$runs" <<'PY'
import glob, re, statistics, subprocess, sys
folder, runs = sys.argv[1], int(sys.argv[2])

# A profile ends where the next step begins, and is named (in its header)
# after that step: each phase is the profile that follows its step's name.
phases = {
    None: "before main(): loading and linking the libraries",
    "readcommandline": "the command line",
    "deferfontsetup": "fontconfig's interim configuration",
    "QApplication::QApplication": "the application object: display, platform theme",
    "setupapplication": "set-up: names, texts, accessibility, fonts",
    "Form1::Form1": "the widgets",
    "platform::showwindow": "showing the window",
    "QApplication::exec": "the first layout and paint",
    "finishfontsetup": "after the first paint: what was put off, then idle",
}
afterpaint = phases["finishfontsetup"]
# What the steps call, counted within each phase.
nested = {
    "fontconfig's configuration, the fallback rule": "platform::preparefonts(",
    "the compiled-in faces": "QFontDatabase::addApplicationFontFromData(",
    "the toolkit's font list": "QFontconfigDatabase::populateFontDatabase(",
}

def number(path):
    name = path.rsplit("/", 1)[1]
    return int(name.split(".")[1]) if "." in name else 1 << 30

def phasesof(run):
    row, began = {}, None
    for path in sorted(glob.glob(f"{run}/part*"), key=number):
        text = open(path, errors="replace").read(4000)
        label = phases[began]
        row[label] = row.get(label, 0) + int(re.search(r"^summary: (\d+)", text, re.M).group(1))
        annotated = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", path],
                                   capture_output=True, text=True).stdout.splitlines()
        for inner, function in nested.items():
            for line in annotated:
                if function in line:
                    count = int(line.split()[0].replace(",", ""))
                    row[(label, inner)] = row.get((label, inner), 0) + count
        ended = re.search(r"^desc: Trigger: --dump-before=(.*)$", text, re.M)
        began = next((step for step in phases if step and ended and ended.group(1).startswith(step)), None)
    return row

def medians(name):
    rows = [phasesof(run) for run in sorted(glob.glob(f"{folder}/{name}/*"))]
    keys = {key for row in rows for key in row}
    return {key: statistics.median(row.get(key, 0) for row in rows) for key in keys}

def mega(count):
    return f"{count / 1e6:.2f}"

ours = medians("tessarin")
print(f"{'start-up by phase (millions of instructions, median of ' + str(runs) + ')':64} {'tessarin':>9}")
topaint = 0
for label in phases.values():
    if label not in ours:
        continue
    if label == afterpaint:
        print(f"{'  = to the first paint':64} {mega(topaint):>9}")
    else:
        topaint += ours[label]
    print(f"{label:64} {mega(ours[label]):>9}")
    for inner in nested:
        if ours.get((label, inner)):
            print(f"{'    of which ' + inner:64} {mega(ours[(label, inner)]):>9}")
if afterpaint not in ours:
    print(f"{'  = to the first paint':64} {mega(topaint):>9}")
for name, title in (("empty", "the empty window"), ("text", "the one-caption window")):
    row = medians(name)
    total = sum(v for k, v in row.items() if isinstance(k, str))
    fonts = sum(v for k, v in row.items() if isinstance(k, tuple) and k[1] == "the toolkit's font list")
    print(f"{'  ' + title + ', to its first paint':64} {mega(total):>9}"
          f"  (the toolkit's font list: {mega(fonts)})")
PY
