#!/bin/sh
# Prints the release a source tree names, "VERSION DATE", or fails in one
# line when its three records disagree: CMake's project version, NEWS's first
# line ("Panoly 1.1 (2026-12-13)") and the AppStream metadata's newest release.
#   tools/release-version.sh [TREE]   (TREE: this checkout)
set -eu
fail() {
    echo "release-version.sh: $*" >&2
    exit 1
}
tree=${1:-$(cd "$(dirname "$0")/.." && pwd)}
version=$(sed -n 's/^project(Panoly VERSION \([0-9][0-9.]*\) .*/\1/p' "$tree/CMakeLists.txt")
[ -n "$version" ] || fail "no project version in CMakeLists.txt"
date=$(sed -n "1s/^Panoly $version (\([0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\}\))\$/\1/p" "$tree/NEWS")
[ -n "$date" ] || fail "NEWS's first line is '$(head -n 1 "$tree/NEWS")', not 'Panoly $version (YYYY-MM-DD)'"
grep -q "<release version=\"$version\" date=\"$date\"" "$tree/dist/cz.panoly.Panoly.metainfo.xml" ||
    fail "the AppStream metadata has no release $version of $date"
echo "$version $date"
