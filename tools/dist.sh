#!/bin/sh
# Makes Panoly's release tarball, panoly-<version>.tar.xz, in OUT-DIR: the
# sources as tools/copy-sources.sh copies them (what git tracks or would
# track), without debian/, which is the Debian package's and not the
# program's. The same sources give the same bytes: the files sorted by name,
# owned by root, their modes normalised and every time that of the release's
# date, xz in one thread. The version is CMake's project version; NEWS's
# first line names it with the release's date ("Panoly 1.1 (2026-12-13)"),
# and the AppStream metadata's newest release is the same.
#   tools/dist.sh OUT-DIR      (`make dist`: OUT-DIR is build/)
set -eu
if [ $# -ne 1 ]; then
    echo "usage: dist.sh OUT-DIR" >&2
    exit 2
fi
source=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
fail() {
    echo "dist.sh: $*" >&2
    exit 1
}

version=$(sed -n 's/^project(Panoly VERSION \([0-9][0-9.]*\) .*/\1/p' "$source/CMakeLists.txt")
[ -n "$version" ] || fail "no project version in CMakeLists.txt"
date=$(sed -n "1s/^Panoly $version (\([0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\}\))\$/\1/p" "$source/NEWS")
[ -n "$date" ] || fail "NEWS's first line is '$(head -n 1 "$source/NEWS")', not 'Panoly $version (YYYY-MM-DD)'"
grep -q "<release version=\"$version\" date=\"$date\"" "$source/dist/cz.panoly.Panoly.metainfo.xml" ||
    fail "the AppStream metadata has no release $version of $date"

name=panoly-$version
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
sh "$source/tools/copy-sources.sh" "$source" "$tmp/$name"
rm -rf "$tmp/$name/debian"
# A folder inside the sources must not end up in its own tarball.
case $out in "$source"/*) rm -rf "$tmp/$name/${out#"$source"/}" ;; esac
tar -C "$tmp" --sort=name --format=gnu --owner=0 --group=0 --numeric-owner \
    --mode=u+rwX,go=rX,go-w --mtime="$date 00:00:00Z" -cf - "$name" |
    xz -6 -T1 >"$tmp/$name.tar.xz"
mv "$tmp/$name.tar.xz" "$out/$name.tar.xz"
echo "$out/$name.tar.xz"
