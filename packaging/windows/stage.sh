#!/usr/bin/env bash
# Gathers the program and all it needs on Windows into one folder, stripped:
# the Qt plugins it loads (platform and style) and every DLL that these and
# the program import from Qt or from the compiler; the rest are Windows' own.
#   stage.sh EXE QT_PREFIX DIR
set -euo pipefail
exe=$1
qt=$2
dir=$3
rm -rf "$dir"
mkdir -p "$dir/platforms" "$dir/styles"
cp "$exe" "$dir/"
cp "$qt/plugins/platforms/qwindows.dll" "$dir/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$dir/styles/"

search=("$qt/bin")
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    search+=("$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")")")
done
queue=("$dir"/*.exe "$dir"/*/*.dll)
while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    for name in $(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
        [ -e "$dir/$name" ] && continue
        for d in "${search[@]}"; do
            if [ -f "$d/$name" ]; then
                cp "$d/$name" "$dir/"
                queue+=("$dir/$name")
                break
            fi
        done
    done
done
x86_64-w64-mingw32-strip --strip-unneeded "$dir"/*.exe "$dir"/*.dll "$dir"/*/*.dll
