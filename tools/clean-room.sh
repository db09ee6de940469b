#!/bin/sh
# Panoly's Debian packages as a distribution builds and tests them, each
# step in a fresh Debian 12 chroot made with debootstrap. Needs root
# (chroot, mounts) and debootstrap (tools/setup.sh clean-room installs both
# tools this script calls: debootstrap and autopkgtest).
#   tools/clean-room.sh build OUT-DIR
#       Builds the source package from this checkout (tools/build-package.sh
#       -S), then, as a build daemon does, unpacks it in a chroot that holds
#       the base system and build-essential alone, installs the build
#       dependencies debian/control names and builds the binary packages as
#       a user without root. A build dependency missing from debian/control
#       fails the build. The source and binary packages land in OUT-DIR.
#   tools/clean-room.sh autopkgtest OUT-DIR
#       Runs debian/tests with autopkgtest on the packages in OUT-DIR, in a
#       fresh chroot of the same base.
#   tools/clean-room.sh make-run
#       `make run` from nothing: a minimal Debian 12 with make alone, a copy
#       of this checkout, and `make run` timed until the game is built; the
#       game runs on Qt's offscreen platform for ten seconds.
# Each base system is made once and kept as a tarball in
# $PANOLY_CHROOT_CACHE (default /var/tmp/panoly-clean-room); every step
# unpacks a fresh copy and removes it afterwards. PANOLY_MIRROR chooses the
# Debian mirror.
set -eu
cache=${PANOLY_CHROOT_CACHE:-/var/tmp/panoly-clean-room}
mirror=${PANOLY_MIRROR:-http://deb.debian.org/debian}
source=$(cd "$(dirname "$0")/.." && pwd)

usage() {
    echo "usage: clean-room.sh build OUT-DIR | autopkgtest OUT-DIR | make-run" >&2
    exit 2
}
[ $# -ge 1 ] || usage
if [ "$(id -u)" -ne 0 ]; then
    echo "clean-room.sh: needs root, for chroot and its mounts" >&2
    exit 1
fi

# base VARIANT: the tarball of a fresh bookworm of debootstrap's VARIANT
# (buildd: the base system and build-essential; minbase: the least that runs
# apt), with the security and point-release updates a build daemon has.
base() {
    tarball=$cache/bookworm-$1.tar
    if [ ! -f "$tarball" ]; then
        mkdir -p "$cache"
        rm -rf "$cache/$1.new"
        echo "clean-room: making a Debian 12 base system ($1) with debootstrap" >&2
        debootstrap --variant="$1" bookworm "$cache/$1.new" "$mirror" >&2
        cat >"$cache/$1.new/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb ${mirror%/debian}/debian-security bookworm-security main
EOF
        tar -C "$cache/$1.new" -cf "$tarball.new" .
        mv "$tarball.new" "$tarball"
        rm -rf "$cache/$1.new"
    fi
    printf '%s\n' "$tarball"
}

root=
cleanup() {
    if [ -n "$root" ]; then
        # Whatever a build or a test left running in the chroot ends with it.
        for process in /proc/[0-9]*; do
            case $(readlink "$process/root" 2>/dev/null) in
            "$root" | "$root"/*) kill -9 "${process#/proc/}" 2>/dev/null || true ;;
            esac
        done
        sleep 1
        for mount in dev/shm dev/pts proc; do
            umount "$root/$mount" 2>/dev/null || true
        done
        rm -rf --one-file-system "$root"
    fi
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# fresh VARIANT: a fresh chroot of that base in $root, with /proc, pseudo
# terminals, shared memory and the host's name servers.
fresh() {
    tarball=$(base "$1")
    root=$(mktemp -d "$cache/root.XXXXXX")
    tar -C "$root" -xf "$tarball"
    mount -t proc proc "$root/proc"
    mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
    mount -t tmpfs tmpfs "$root/dev/shm"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    in_root apt-get update -qq
}

in_root() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}

elapsed() {
    echo "clean-room: $1 took $(($(date +%s) - $2)) s" >&2
}

case $1 in
build)
    [ $# -eq 2 ] || usage
    mkdir -p "$2"
    out=$(cd "$2" && pwd)
    start=$(date +%s)
    sh "$source/tools/build-package.sh" "$out/source" -S -d >"$out/source.log" 2>&1 ||
        { cat "$out/source.log" >&2; exit 1; }
    dsc=$(ls "$out/source/"*.dsc)
    fresh buildd
    mkdir -p "$root/build"
    cp "$dsc" "$out/source/"*.tar.* "$root/build/"
    in_root useradd --create-home builder
    in_root chown -R builder: /build
    # Unpacked where dpkg-source puts it, panoly-<version>, the folder the
    # source tarball is made from again.
    tree=/build/$(basename "$dsc" .dsc | tr _ -)
    in_root runuser -u builder -- dpkg-source -x "/build/$(basename "$dsc")" "$tree"
    # What a build daemon installs: the build dependencies, no recommends.
    in_root sh -c "cd $tree && apt-get build-dep -y -qq --no-install-recommends ." >/dev/null
    in_root runuser -u builder -- sh -c \
        "cd $tree && DEB_BUILD_OPTIONS='${DEB_BUILD_OPTIONS:-}' dpkg-buildpackage -us -uc" \
        2>&1 | tee "$out/build.log"
    [ -f "$(ls "$root/build/"*.changes 2>/dev/null | head -n 1)" ] || { echo "clean-room: the build failed" >&2; exit 1; }
    cp "$root/build/"*.deb "$root/build/"*.changes "$root/build/"*.buildinfo "$root/build/"*.dsc "$root/build/"*.tar.* "$out/"
    elapsed "the clean-room build" "$start"
    ;;
autopkgtest)
    [ $# -eq 2 ] || usage
    out=$(cd "$2" && pwd)
    changes=$(ls "$out/"*.changes | head -n 1)
    start=$(date +%s)
    fresh buildd
    # autopkgtest unpacks the source and installs the test dependencies
    # itself; 0 and 2 (a skipped test) pass, 8 says no test ran.
    status=0
    autopkgtest --output-dir "$out/autopkgtest" "$changes" -- chroot "$root" || status=$?
    elapsed "autopkgtest" "$start"
    [ $status -eq 0 ] || [ $status -eq 2 ]
    ;;
make-run)
    [ $# -eq 1 ] || usage
    fresh minbase
    in_root apt-get install -y -qq --no-install-recommends make >/dev/null
    sh "$source/tools/copy-sources.sh" "$source" "$root/panoly"
    # `make run` in a session of its own; once the program is built and has
    # run for ten seconds, the session ends.
    start=$(date +%s)
    in_root sh -c '
        cd /panoly
        QT_QPA_PLATFORM=offscreen setsid make run JOBS=2 </dev/null &
        session=$!
        while [ ! -x build/ui/main/panoly ] && kill -0 $session 2>/dev/null; do sleep 1; done
        echo "clean-room: make run built the game in $(($(date +%s) - '"$start"')) s" >&2
        sleep 10
        kill -0 $session 2>/dev/null || { echo "clean-room: make run ended early" >&2; exit 1; }
        kill -- -$session
        echo "clean-room: the game was still running ten seconds later" >&2
    '
    ;;
*) usage ;;
esac
