#!/bin/sh
# Two clones in different folders, built and packaged at different times,
# give the same .deb, byte for byte. The first package comes from the build
# under test; the second from a copy of the sources in another folder,
# configured as `make package` configures (the same build type), with the
# tests and benchmarks off and without Qt SVG, which the program must not
# need either. The files of the package carry the time of the last commit.
#   check_reproducible_package.sh <source dir> <build dir> <scratch dir>
set -eu
source=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
scratch=$3
. "$(dirname "$0")/package_check_common.sh"

cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }

rm -rf "$scratch"
mkdir -p "$scratch/first" "$scratch/second"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/first" >"$scratch/first.log" 2>&1 ||
    { cat "$scratch/first.log"; fail "cpack failed on $build"; }

# The copy: every file of the sources (git's own record included, for the
# time of the last commit) but the build under test.
clone=$scratch/another-folder/of/the/sources
mkdir -p "$clone"
case $build in
"$source"/*) exclude=./${build#"$source"/} ;;
*) exclude=./.none ;;
esac
tar -C "$source" --exclude="$exclude" --exclude='./build' --exclude='./build-*' -cf - . | tar -C "$clone" -xf -

cmake -S "$clone" -B "$clone/build" -G "$(cache CMAKE_GENERATOR)" \
    -DCMAKE_BUILD_TYPE="$(cache CMAKE_BUILD_TYPE)" \
    -DBUILD_TESTING=OFF -DPANOLY_BUILD_BENCH=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Svg=ON >"$scratch/configure.log" 2>&1 ||
    { cat "$scratch/configure.log"; fail "the copy does not configure without tests, benchmarks and Qt SVG"; }
cmake --build "$clone/build" -j 2 >"$scratch/build.log" 2>&1 ||
    { tail -50 "$scratch/build.log"; fail "the copy does not build"; }
(cd "$clone/build" && cpack -G DEB -B "$scratch/second") >"$scratch/second.log" 2>&1 ||
    { cat "$scratch/second.log"; fail "cpack failed on the copy"; }

arch=$(dpkg --print-architecture)
# The program's package and its debug symbols' package.
for name in panoly_1.1-1_$arch.deb panoly-dbgsym_1.1-1_$arch.ddeb; do
    first=$scratch/first/$name
    second=$scratch/second/$name
    [ -f "$first" ] && [ -f "$second" ] || fail "no $name in $scratch/first or $scratch/second"
    if ! cmp -s "$first" "$second"; then
        # Say where they differ: the file list with times, then each file.
        dpkg-deb -c "$first" >"$scratch/first.list"
        dpkg-deb -c "$second" >"$scratch/second.list"
        diff "$scratch/first.list" "$scratch/second.list" || true
        dpkg-deb -x "$first" "$scratch/first.tree"
        dpkg-deb -x "$second" "$scratch/second.tree"
        diff -r "$scratch/first.tree" "$scratch/second.tree" || true
        dpkg-deb -I "$first" >"$scratch/first.info"
        dpkg-deb -I "$second" >"$scratch/second.info"
        diff "$scratch/first.info" "$scratch/second.info" || true
        fail "the two $name differ"
    fi
    echo "$name: the same from two clones"
done
rm -rf "$scratch"
