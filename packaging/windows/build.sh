#!/usr/bin/env bash
# The Windows build from Linux: Qt and GoogleTest cross-built once (cached),
# Tessarin cross-built, its tests run under Wine, then a portable zip and an
# installer, and the installer tried under Wine. Run through `./dev windows`,
# which installs the packages this needs.
#   build.sh     results in build/windows/: tessarin-VERSION-win64.zip and -setup.exe
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
cache=${TESSARIN_CACHE:-$HOME/.cache/tessarin}
build="$root/build/windows"
export JOBS=${JOBS:-$(nproc)}
mkdir -p "$cache" "$build"
start=$SECONDS
current=""
step() {
    current=$*
    echo "== $* ($((SECONDS - start)) s)"
}
trap 'echo "== FAILED: $current" >&2' ERR

step "Qt and GoogleTest for Windows"
qt=$("$here/buildqt.sh" "$cache")
gtest=$("$here/buildgtest.sh" "$cache")

step "Cross-building Tessarin"
# The sampled pattern tests take every 4099th pattern: under Wine they run on one CPU.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSARIN_WERROR=ON \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
    -DQT_ADDITIONAL_PACKAGES_PREFIX_PATH="$gtest" \
    -DCMAKE_CROSSCOMPILING_EMULATOR=wine -DTESSARIN_SAMPLE_STRIDE=4099 >"$build/configure.log" 2>&1 ||
    { cat "$build/configure.log"; exit 1; }
cmake --build "$build" --parallel "$JOBS"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

step "Tests under Wine"
"$here/test.sh" "$cache" "$build" "$qt"

step "Portable zip"
"$here/stage.sh" "$build/tessarin.exe" "$qt" "$build/stage/tessarin-$version-win64"
zip="$build/tessarin-$version-win64.zip"
rm -f "$zip"
(cd "$build/stage" && cmake -E tar cf "$zip" --format=zip "tessarin-$version-win64")

step "Installer"
"$here/makeinstaller.sh" "$build/stage/tessarin-$version-win64" "$version" "$build"
setup="$build/tessarin-$version-setup.exe"

step "Installer under Wine"
"$here/installer_test.sh" "$cache" "$setup"
"$here/upgrade_test.sh" "$cache"

step "Done"
ls -l "$zip" "$setup" | awk '{ printf "%s  %.1f MB\n", $NF, $5 / 1048576 }'
