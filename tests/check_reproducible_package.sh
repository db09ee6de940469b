#!/bin/sh
# Two builds of the sources in different folders, at different times, in
# another time zone and language, give the same source and binary packages,
# byte for byte, the upstream tarball of `make dist` among them. The first packages are those the package check built
# (debian_package, in its scratch folder); the second are built the same way
# into this check's own folder, so tools/build-package.sh copies the sources
# to another place for them. Every file carries the time
# of the changelog's last entry (dpkg-buildpackage's SOURCE_DATE_EPOCH).
#   check_reproducible_package.sh <source dir> <first packages' dir> <scratch dir>
set -eu
source=$(cd "$1" && pwd)
first=$2
scratch=$3
. "$(dirname "$0")/package_check_common.sh"

arch=$(dpkg --print-architecture)
version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
upstream=${version%-*}
names="panoly_$upstream.orig.tar.xz panoly_$version.debian.tar.xz panoly_$version.dsc
panoly_${version}_$arch.deb panoly-dbgsym_${version}_$arch.deb"
for name in $names; do
    [ -f "$first/$name" ] || fail "no $name in $first: the package check (debian_package) makes it"
done

rm -rf "$scratch"
mkdir -p "$scratch"
scratch=$(cd "$scratch" && pwd)
mkdir -p "$scratch/second"
TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 LANGUAGE=cs build_package "$source" "$scratch/second"

for name in $names; do
    one=$first/$name
    two=$scratch/second/$name
    [ -f "$two" ] || fail "no $name from the second build"
    if ! cmp -s "$one" "$two"; then
        # Say where they differ: the file list with times, then each file.
        case $name in
        *.deb)
            dpkg-deb -c "$one" >"$scratch/first.list"
            dpkg-deb -c "$two" >"$scratch/second.list"
            diff "$scratch/first.list" "$scratch/second.list" || true
            dpkg-deb -R "$one" "$scratch/first.tree"
            dpkg-deb -R "$two" "$scratch/second.tree"
            diff -r "$scratch/first.tree" "$scratch/second.tree" || true
            ;;
        *.tar.xz)
            tar -tvJf "$one" >"$scratch/first.list"
            tar -tvJf "$two" >"$scratch/second.list"
            diff "$scratch/first.list" "$scratch/second.list" || true
            ;;
        *) diff "$one" "$two" || true ;;
        esac
        fail "the two $name differ"
    fi
    echo "$name: the same from two copies"
done
rm -rf "$scratch"
