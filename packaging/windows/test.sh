#!/usr/bin/env bash
# Runs the cross-built tests under Wine in a private Xvfb display, the window
# tests on Qt's real Windows platform plugin.
#   test.sh CACHE_DIR BUILD_DIR QT_PREFIX
set -euo pipefail
cache=$1
build=$2
qt=$3
source "$(dirname "$0")/wine.sh"

# Qt's DLLs from its prefix (it finds its plugins beside them), the compiler's
# runtime DLLs from the toolchain.
dirs=("$qt/bin")
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    dirs+=("$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")")")
done
WINEPATH=$(for d in "${dirs[@]}"; do winpath "$d"; done | sort -u | paste -sd ';')
export WINEPATH
# Wine passes WINEQT_X on as QT_X and drops the Unix QT_ variables.
export WINEQT_QPA_PLATFORM=windows

cd "$build"
sampled="patterns_sample_test|singledetails_test|working_test"
ctest -LE "exhaustive|randomseed" -E "$sampled" --output-on-failure --timeout 300
# Many threads allocating at once are very slow under Wine: one CPU is faster.
taskset -c 0 ctest -R "$sampled" --output-on-failure --timeout 900
