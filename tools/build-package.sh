#!/bin/sh
# Builds Panoly's Debian source package (3.0 (quilt)) and, from it, the
# binary packages (panoly and panoly-dbgsym) with dpkg-buildpackage, in a
# folder of its own under the given one, so the checkout itself stays as it is.
#   tools/build-package.sh OUT-DIR [dpkg-buildpackage option...]
# The upstream tarball is the release tarball tools/dist.sh makes (`make
# dist`), under Debian's name panoly_<upstream version>.orig.tar.xz; the
# tree the package builds in is that tarball unpacked with debian/ added, so
# it holds no change to the upstream sources. The results land in OUT-DIR:
# the .orig.tar.xz, the .debian.tar.xz and the .dsc, the .deb files, the
# .buildinfo and the .changes. DEB_BUILD_OPTIONS is passed on, e.g. parallel=2.
set -eu
if [ $# -lt 1 ]; then
    echo "usage: build-package.sh OUT-DIR [dpkg-buildpackage option...]" >&2
    exit 2
fi
source=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
shift

version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
upstream=${version%-*}
tarball=$(sh "$source/tools/dist.sh" "$out")
[ "$(basename "$tarball")" = "panoly-$upstream.tar.xz" ] ||
    { echo "build-package.sh: debian/changelog's $version is not a package of $(basename "$tarball")" >&2; exit 1; }
orig=$out/panoly_$upstream.orig.tar.xz
mv "$tarball" "$orig"

tree=$out/panoly-$upstream
rm -rf "$tree"
tar -C "$out" -xJf "$orig"
sh "$source/tools/copy-sources.sh" "$source" "$tree" debian
# The Debian tarball keeps the files' modes: the same whatever the umask of
# the checkout (git writes 0664 under umask 002).
chmod -R u+rwX,go=rX "$tree"

cd "$tree"
dpkg-buildpackage -us -uc "$@"
