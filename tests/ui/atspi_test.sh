#!/usr/bin/env bash
# The built program under Xvfb as a screen reader sees it: a private session
# bus, the accessibility bus and its registry, and atspi_check.py reading and
# driving the window, once in each of three locales.
#   atspi_test.sh TESSARIN TREE_FILE (a screenshot of a field's menu goes beside it)
set -euo pipefail
program=$1
tree=$2
here=$(dirname "$0")

source "$here/../support/sessionbus.sh" "$0" "$@"

launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "FAIL: missing $launcher (at-spi2-core)"; exit 1; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "FAIL: missing pyatspi"; exit 1; }
command -v localedef >/dev/null || { echo "FAIL: missing localedef"; exit 1; }
command -v xclip >/dev/null || { echo "FAIL: missing xclip"; exit 1; }

source "$here/../support/xvfb.sh"
scratch=$(mktemp -d)
bus=""
trap '[ -z "$bus" ] || kill "$bus" 2>/dev/null || true; rm -rf "$scratch"; cleanup' EXIT
# The accessibility bus's socket goes into the runtime directory: a private
# one, or concurrent runs would share one socket under ~/.cache.
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$launcher" --launch-immediately &
bus=$!

# Locales of their own, so the machine's are neither needed nor changed.
for locale in zh_CN ja_JP; do
    localedef -i "$locale" -f UTF-8 "$scratch/$locale.UTF-8" 2>/dev/null ||
        [ -d "$scratch/$locale.UTF-8" ] || fail "could not build the locale $locale.UTF-8"
done

for lang in zh_CN.UTF-8 C ja_JP.UTF-8; do
    LOCPATH=$scratch LANG=$lang LC_ALL=$lang QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        QT_QPA_PLATFORM=xcb "$program" 2>"$scratch/stderr" &
    app=$!
    # The first run also writes the tree and a screenshot of a field's menu.
    out=()
    [ "$lang" != zh_CN.UTF-8 ] || out=("$tree" "${tree%.txt}-menu.png")
    /usr/bin/python3 "$here/atspi_check.py" "${out[@]}" || {
        echo "under LANG=$lang; the program wrote:"
        cat "$scratch/stderr"
        exit 1
    }
    kill "$app" && wait "$app" 2>/dev/null || true
    app=""
done
echo "1 passed, 0 failed"
