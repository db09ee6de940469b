#!/bin/sh
# Builds Panoly's Debian source package (3.0 (quilt)) and, from it, the
# binary packages (panoly and panoly-dbgsym) with dpkg-buildpackage, in a
# folder of its own under the given one, so the checkout itself stays as it is.
#   tools/build-package.sh [--commit COMMIT | --worktree] OUT-DIR [dpkg-buildpackage option...]
# The upstream tarball is the release tarball tools/dist.sh makes (`make
# dist`), under Debian's name panoly_<upstream version>.orig.tar.xz; the
# tree the package builds in is that tarball unpacked with debian/ added, so
# it holds no change to the upstream sources. Both come from one commit:
# HEAD, refused when the checkout has changes not committed, or the COMMIT
# named (`make package REV=v1.1`); with --worktree, from the checkout as it
# stands (the package test's choice, so it checks work not yet committed).
# The results land in OUT-DIR: the .orig.tar.xz, the .debian.tar.xz and the
# .dsc, the .deb files, the .buildinfo and the .changes. DEB_BUILD_OPTIONS is
# passed on, e.g. parallel=2.
set -eu
usage() {
    echo "usage: build-package.sh [--commit COMMIT | --worktree] OUT-DIR [dpkg-buildpackage option...]" >&2
    exit 2
}
mode=commit
rev=""
case ${1:-} in
--commit) [ $# -ge 3 ] || usage; rev=$2; shift 2 ;;
--worktree) mode=worktree; shift ;;
esac
[ $# -ge 1 ] || usage
case $1 in -*) usage ;; esac
source=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
shift

if [ $mode = worktree ]; then
    tarball=$(sh "$source/tools/dist.sh" --worktree "$out")
else
    tarball=$(sh "$source/tools/dist.sh" "$out" $rev)
fi
upstream=$(basename "$tarball" .tar.xz)
upstream=${upstream#panoly-}
orig=$out/panoly_$upstream.orig.tar.xz
mv "$tarball" "$orig"

tree=$out/panoly-$upstream
rm -rf "$tree"
tar -C "$out" -xJf "$orig"
if [ $mode = worktree ]; then
    sh "$source/tools/copy-sources.sh" "$source" "$tree" debian
else
    git -C "$source" archive --format=tar "${rev:-HEAD}" debian | tar -C "$tree" -xf -
fi
version=$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Version)
[ "${version%-*}" = "$upstream" ] ||
    { echo "build-package.sh: debian/changelog's $version is not a package of panoly-$upstream" >&2; exit 1; }
# The Debian tarball keeps the files' modes: the same whatever the umask of
# the checkout (git writes 0664 under umask 002).
chmod -R u+rwX,go=rX "$tree"

cd "$tree"
dpkg-buildpackage -us -uc "$@"
