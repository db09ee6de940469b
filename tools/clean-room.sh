#!/bin/sh
# Panoly's Debian packages as a distribution builds and tests them, with
# Debian's own tools and no root: sbuild in its unshare mode builds the
# source package in a fresh Debian 12 from a tarball that mmdebstrap made
# (the base system and build-essential; sbuild installs the build
# dependencies debian/control names and builds as a user without root, so a
# missing build dependency fails), then runs debian/tests on the built
# packages with autopkgtest's unshare backend, in a fresh Debian 12 of the
# same tarball, which it throws away afterwards with what the tests changed.
#   tools/clean-room.sh OUT-DIR
#       The source package (tools/build-package.sh -S), the binary packages,
#       sbuild's log and autopkgtest's results land in OUT-DIR.
#   tools/clean-room.sh make-run
#       `make run` from nothing: mmdebstrap makes a minimal Debian 12 with
#       make alone, puts a copy of this checkout in it and runs `make run`
#       there, timed until the game is built; the game runs on Qt's offscreen
#       platform for ten seconds. Nothing of it is kept.
# Runs as a user with subordinate ids (/etc/subuid and /etc/subgid, which
# useradd gives every new user); tools/setup.sh clean-room installs sbuild,
# mmdebstrap, autopkgtest and uidmap. The tarball is made once and kept in
# $PANOLY_CHROOT_CACHE (default ~/.cache/panoly-clean-room); remove it to
# have it made afresh. PANOLY_MIRROR chooses the Debian mirror; JOBS the
# build's parallel jobs (2).
set -eu
cache=${PANOLY_CHROOT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/panoly-clean-room}
mirror=${PANOLY_MIRROR:-http://deb.debian.org/debian}
source=$(cd "$(dirname "$0")/.." && pwd)

usage() {
    echo "usage: clean-room.sh OUT-DIR | make-run" >&2
    exit 2
}
[ $# -eq 1 ] || usage
for tool in sbuild mmdebstrap autopkgtest newuidmap; do
    command -v "$tool" >/dev/null 2>&1 ||
        { echo "clean-room.sh: $tool is missing (tools/setup.sh clean-room installs it)" >&2; exit 1; }
done
user=$(id -un)
if ! grep -q "^$user:" /etc/subuid || ! grep -q "^$user:" /etc/subgid; then
    echo "clean-room.sh: $user has no subordinate ids; give some with" >&2
    echo "  sudo usermod --add-subuids 100000-165535 --add-subgids 100000-165535 $user" >&2
    exit 1
fi

# Debian 12 as a build daemon has it, with the security and point-release
# updates.
sources() {
    printf '%s\n' "deb $mirror bookworm main" "deb $mirror bookworm-updates main" \
        "deb ${mirror%/debian}/debian-security bookworm-security main"
}

elapsed() {
    echo "clean-room: $1 took $(($(date +%s) - $2)) s" >&2
}

case $1 in
make-run)
    start=$(date +%s)
    copy=$(mktemp -d)
    trap 'rm -rf "$copy"' EXIT
    sh "$source/tools/copy-sources.sh" "$source" "$copy"
    # `make run` in a session of its own; once the program is built and has
    # run for ten seconds, the session ends. The chroot goes to /dev/null.
    sources | mmdebstrap --variant=minbase --include=make \
        --customize-hook='mkdir "$1/panoly"' --customize-hook="sync-in $copy /panoly" \
        --customize-hook='chroot "$1" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 sh -c "
            cd /panoly
            start=\$(date +%s)
            QT_QPA_PLATFORM=offscreen setsid make run JOBS=2 </dev/null &
            session=\$!
            while [ ! -x build/ui/main/panoly ] && kill -0 \$session 2>/dev/null; do sleep 1; done
            echo \"clean-room: make run built the game in \$((\$(date +%s) - start)) s\" >&2
            sleep 10
            kill -0 \$session 2>/dev/null || { echo \"clean-room: make run ended early\" >&2; exit 1; }
            kill -- -\$session
            echo \"clean-room: the game was still running ten seconds later\" >&2
        "' \
        bookworm /dev/null -
    elapsed "make-run" "$start"
    exit 0
    ;;
-*) usage ;;
esac

mkdir -p "$1"
out=$(cd "$1" && pwd)
start=$(date +%s)
tarball=$cache/bookworm-buildd.tar
if [ ! -f "$tarball" ]; then
    mkdir -p "$cache"
    echo "clean-room: making a Debian 12 base system with mmdebstrap" >&2
    sources | mmdebstrap --variant=buildd --skip=output/mknod bookworm "$tarball.new.tar" -
    mv "$tarball.new.tar" "$tarball"
    elapsed "the base system" "$start"
fi

sh "$source/tools/build-package.sh" "$out" -S -d >"$out/source.log" 2>&1 ||
    { cat "$out/source.log" >&2; exit 1; }
version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
# The build tree of the source package is not needed: sbuild unpacks the
# .dsc itself.
rm -rf "$out/panoly-${version%-*}"

# sbuild's own lintian run is left out: the package test runs lintian on
# the same packages. sbuild runs autopkgtest itself, without sudo, on the
# unshare backend; it ends with success whatever autopkgtest found, so its
# log's verdict is read: pass, or neutral (a test skipped). The tarball
# holds no package lists, so autopkgtest updates the testbed first.
rm -rf "$out/autopkgtest"
sbuild --chroot-mode=unshare --chroot="$tarball" --dist=bookworm --arch-any --arch-all \
    --no-source --no-run-lintian --no-run-piuparts --jobs="${JOBS:-2}" --build-dir="$out" \
    --run-autopkgtest --autopkgtest-root-arg= \
    --autopkgtest-opt="--output-dir=$out/autopkgtest" --autopkgtest-opt=--apt-upgrade \
    --autopkgtest-opt=-- --autopkgtest-opt=unshare --autopkgtest-opt="--tarball=$tarball" \
    "$out/panoly_$version.dsc"
elapsed "the clean-room build and autopkgtest" "$start"
log=$out/panoly_${version}_$(dpkg --print-architecture).build
verdict=$(sed -n 's/^Autopkgtest: //p' "$log")
echo "clean-room: autopkgtest: ${verdict:-did not run} (results in $out/autopkgtest)" >&2
case $verdict in
pass | neutral) ;;
*) exit 1 ;;
esac
