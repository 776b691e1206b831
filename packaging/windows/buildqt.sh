#!/usr/bin/env bash
# Cross-builds Qt's base module (Core, Gui, Widgets, Test and the Windows
# plugins) for x86_64-w64-mingw32 from Debian's own qt6-base source, once.
# The result is cached under a folder named by Qt's version, the compiler's
# version and a hash of the options, so a changed input builds a new one.
#   buildqt.sh CACHE_DIR            prints the Qt prefix on stdout; progress on stderr
#   buildqt.sh --cached CACHE_DIR   only says, by its status, whether it is built
# Needs: qt6-base-dev(-tools) for the host tools, g++-mingw-w64-x86-64-posix,
# dpkg-dev, ninja-build, and deb-src lines for apt-get source.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cachedonly=false
if [ "${1:-}" = --cached ]; then
    cachedonly=true
    shift
fi
cache=$1
jobs=${JOBS:-$(nproc)}

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null) || exit 1 # 6.4.2+dfsg-10
gcc_version=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix 2>/dev/null) || exit 1
options=(-xplatform win32-g++ -qt-host-path /usr -release -shared
    -nomake examples -nomake tests
    -no-dbus -no-opengl -no-feature-sql -no-feature-network -no-feature-vulkan
    -no-feature-tabletevent) # Debian's source has no wintab headers
key=$( (echo "$qt_version $gcc_version ${options[*]}"; cat "$here/mingw-w64-x86_64.cmake") |
    sha256sum | cut -c1-10)
upstream=${qt_version%%+*}
prefix="$cache/qt6-$upstream-mingw64-$key"

if [ -f "$prefix/.complete" ]; then
    $cachedonly || echo "$prefix"
    exit 0
fi
$cachedonly && exit 1

say() { echo "buildqt: $*" >&2; }
cpu_seconds=3200 # measured: one full build of these options
say "building Qt $upstream for Windows once into $prefix"
say "about $((cpu_seconds / jobs / 60 + 2)) minutes on $jobs cores (about 53 CPU-minutes); later runs reuse it"

work="$cache/qt-work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work/src" "$work/build"
log="$work/build.log"
toolchain="$prefix/mingw-w64-x86_64.cmake" # kept beside Qt: its CMake files refer to it
mkdir -p "$prefix"
cp "$here/mingw-w64-x86_64.cmake" "$toolchain"

say "fetching the source of qt6-base $qt_version"
(cd "$work/src" && apt-get source -qq "qt6-base=$qt_version") >>"$log" 2>&1 ||
    { say "apt-get source failed (are deb-src lines set up?); see $log"; exit 1; }
src=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)

start=$SECONDS
say "configuring (under a minute)"
(cd "$work/build" && "$src/configure" "${options[@]}" -prefix "$prefix" -- -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >>"$log" 2>&1 ||
    { say "configure failed; see $log"; exit 1; }

# Ninja's "[done/total]" lines give the progress, printed once a minute.
cmake --build "$work/build" --parallel "$jobs" >>"$log" 2>&1 &
builder=$!
while kill -0 "$builder" 2>/dev/null; do
    for _ in $(seq 60); do kill -0 "$builder" 2>/dev/null && sleep 1; done
    step=$(grep -o '^\[[0-9]*/[0-9]*\]' "$log" | tail -n 1 | tr -d '[]' || true)
    if [ -n "$step" ]; then
        say "compiled ${step%/*} of ${step#*/} files ($((${step%/*} * 100 / ${step#*/}))%)" \
            "after $(((SECONDS - start) / 60)) min"
    fi
done
wait "$builder" || { say "build failed; see $log"; exit 1; }
cmake --install "$work/build" >>"$log" 2>&1 || { say "install failed; see $log"; exit 1; }
for f in bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6Test.dll \
    plugins/platforms/qwindows.dll plugins/styles/qwindowsvistastyle.dll; do
    [ -f "$prefix/$f" ] || { say "missing $f after install; see $log"; exit 1; }
done
touch "$prefix/.complete"
say "Qt built in $(( (SECONDS - start) / 60 )) min $(( (SECONDS - start) % 60 )) s"
rm -rf "$work" # 1.7 GB of source and objects
echo "$prefix"
