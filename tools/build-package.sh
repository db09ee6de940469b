#!/bin/sh
# Builds Panoly's Debian source package and, from it, the binary packages
# (panoly and panoly-dbgsym) with dpkg-buildpackage, in a copy of the sources
# under the given folder, so the checkout itself stays as it is.
#   tools/build-package.sh OUT-DIR [dpkg-buildpackage option...]
# The copy holds what tools/copy-sources.sh copies. The results land in
# OUT-DIR: panoly_<version>.dsc and .tar.xz, the .deb files, the .buildinfo
# and the .changes. DEB_BUILD_OPTIONS is passed on, e.g. parallel=2.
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
tree=$out/panoly-$version
rm -rf "$tree"
sh "$source/tools/copy-sources.sh" "$source" "$tree"
# A folder inside the sources must not end up in its own copy.
case $out in "$source"/*) rm -rf "$tree/${out#"$source"/}" ;; esac
# The source tarball keeps the files' modes: the same whatever the umask of
# the checkout (git writes 0664 under umask 002).
chmod -R u+rwX,go=rX "$tree"

cd "$tree"
dpkg-buildpackage -us -uc "$@"
