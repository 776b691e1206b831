#!/usr/bin/env bash
# Cross-builds GoogleTest for x86_64-w64-mingw32 from Debian's googletest
# sources (/usr/src/googletest), once, cached by its and the compiler's version.
#   buildgtest.sh CACHE_DIR     prints the install prefix on stdout
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=$1
jobs=${JOBS:-$(nproc)}

gtest_version=$(dpkg-query -W -f='${Version}' googletest)
gcc_version=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
key=$( (echo "$gtest_version $gcc_version"; cat "$here/mingw-w64-x86_64.cmake") |
    sha256sum | cut -c1-10)
prefix="$cache/googletest-${gtest_version%%-*}-mingw64-$key"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

echo "buildgtest: building GoogleTest $gtest_version for Windows (under a minute)" >&2
work="$cache/gtest-work-$key"
rm -rf "$work" "$prefix"
cmake -S /usr/src/googletest -B "$work" -G Ninja -DBUILD_GMOCK=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" >"$cache/gtest-build.log" 2>&1 &&
    cmake --build "$work" --parallel "$jobs" >>"$cache/gtest-build.log" 2>&1 &&
    cmake --install "$work" >>"$cache/gtest-build.log" 2>&1 ||
    { echo "buildgtest: failed; see $cache/gtest-build.log" >&2; exit 1; }
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
