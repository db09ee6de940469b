#!/bin/sh
# Panoly's Debian packages as a distribution builds and judges them, with
# Debian's own tools and no root but piuparts': a release, from a commit, in
# fresh Debian 12 systems made from mmdebstrap tarballs, each thrown away
# afterwards.
#   tools/clean-room.sh OUT-DIR [COMMIT]
#       1. The release tarball of HEAD or COMMIT (tools/dist.sh, which
#          refuses a checkout with changes not committed unless a commit is
#          named) and debian/ of the same commit go into a fresh Debian 12
#          (the base system and build-essential), which installs the build
#          dependencies debian/control names and makes the source package
#          there (dpkg-buildpackage -S, the build dependencies checked).
#       2. sbuild in its unshare mode builds that source package in another,
#          installing only the build dependencies and building as a user
#          without root, so a missing build dependency fails; then, still
#          from sbuild: lintian --pedantic, installed in the build's chroot,
#          on the .changes and the .dsc; piuparts on the binary packages
#          (install, remove and purge in a fresh minimal Debian 12; piuparts
#          runs as root, through sudo for any other user); and debian/tests
#          with autopkgtest's unshare backend, each test in a fresh Debian 12.
#       The run fails unless lintian reports no error and no warning,
#       piuparts passes and every autopkgtest test passes: a test skipped or
#       not run is a failure. The source and binary packages, the logs and
#       autopkgtest's results land in OUT-DIR; the verdicts and the time of
#       each step go to stderr.
#   tools/clean-room.sh make-run
#       `make run` from nothing: mmdebstrap makes a minimal Debian 12 with
#       make alone, puts a copy of this checkout as it stands in it and runs
#       `make run` there, timed until the game is built; the game runs on
#       Qt's offscreen platform for ten seconds. Nothing of it is kept.
# Runs as a user with subordinate ids (/etc/subuid and /etc/subgid, which
# useradd gives every new user); tools/setup.sh clean-room installs sbuild,
# mmdebstrap, autopkgtest, uidmap, piuparts and lintian. The base tarballs
# are made once and kept in $PANOLY_CHROOT_CACHE (default
# ~/.cache/panoly-clean-room); remove them to have them made afresh.
# PANOLY_MIRROR chooses the Debian mirror; JOBS the build's parallel jobs (2).
set -eu
cache=${PANOLY_CHROOT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/panoly-clean-room}
mirror=${PANOLY_MIRROR:-http://deb.debian.org/debian}
source=$(cd "$(dirname "$0")/.." && pwd)

usage() {
    echo "usage: clean-room.sh OUT-DIR [COMMIT] | make-run" >&2
    exit 2
}
case $# in 1 | 2) ;; *) usage ;; esac
for tool in sbuild mmdebstrap autopkgtest newuidmap piuparts; do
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
rev=${2:-}
start=$(date +%s)
if [ "$(id -u)" -eq 0 ]; then
    piuparts_root=--piuparts-root-arg=
else
    command -v sudo >/dev/null 2>&1 ||
        { echo "clean-room.sh: piuparts runs as root, through sudo, which is missing" >&2; exit 1; }
    piuparts_root=""
fi

# The release: its tarball and debian/ of the same commit. Made first, so
# a checkout with changes not committed is refused at once.
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
release=$(sh "$source/tools/dist.sh" "$stage" $rev)
upstream=$(basename "$release" .tar.xz)
upstream=${upstream#panoly-}
mv "$release" "$stage/panoly_$upstream.orig.tar.xz"
git -C "$source" archive --format=tar "${rev:-HEAD}" debian >"$stage/debian.tar"
tar -xOf "$stage/debian.tar" debian/changelog >"$stage/changelog"
version=$(dpkg-parsechangelog -l "$stage/changelog" -S Version)
[ "${version%-*}" = "$upstream" ] ||
    { echo "clean-room.sh: debian/changelog's $version is not a package of panoly-$upstream" >&2; exit 1; }

mkdir -p "$cache"
# A Debian 12 of mmdebstrap's VARIANT in FILE, made once and kept.
base_system() {
    [ -f "$2" ] && return
    step=$(date +%s)
    # mmdebstrap tells the format by the name's ending, which the new file keeps.
    name=${2##*/}
    new=$2.new.${name#*.}
    echo "clean-room: making $3 with mmdebstrap" >&2
    sources | mmdebstrap --variant="$1" --skip=output/mknod bookworm "$new" -
    mv "$new" "$2"
    elapsed "$3" "$step"
}
tarball=$cache/bookworm-buildd.tar
base_system buildd "$tarball" "the build base system"
# piuparts starts from a minimal system, as Panoly is installed on, and
# unpacks it with tar -z.
minbase=$cache/bookworm-minbase.tar.gz
base_system minbase "$minbase" "the minimal system"

# The source package, made in a fresh Debian 12 that has the build
# dependencies and nothing of the host.
step=$(date +%s)
printf '%s\n' "set -eu" "cd /build" \
    "tar -xJf panoly_$upstream.orig.tar.xz" \
    "tar -C panoly-$upstream -xf debian.tar" \
    "apt-get update -qq" \
    "DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq --no-install-recommends ./panoly-$upstream" \
    "cd panoly-$upstream" \
    "dpkg-buildpackage -S -us -uc" >"$stage/source-package.sh"
rm -rf "$out/source"
mkdir -p "$out/source"
sources | mmdebstrap --variant=buildd --skip=output/mknod \
    --customize-hook='mkdir "$1/build"' --customize-hook="sync-in $stage /build" \
    --customize-hook='chroot "$1" sh /build/source-package.sh' \
    --customize-hook="sync-out /build $out/source" \
    bookworm /dev/null - >"$out/source.log" 2>&1 ||
    { tail -40 "$out/source.log" >&2; echo "clean-room: making the source package failed (log: $out/source.log)" >&2; exit 1; }
for name in "panoly_$upstream.orig.tar.xz" "panoly_$version.debian.tar.xz" "panoly_$version.dsc"; do
    cp "$out/source/$name" "$out/$name"
done
rm -rf "$out/source"
elapsed "the source package" "$step"

# sbuild ends with success whatever lintian, piuparts and autopkgtest
# found, so its log's verdicts are read. sbuild names the distribution it
# builds for, bookworm, in the .changes, where the changelog names unstable,
# as an upload to Debian does: lintian's warning of that mismatch is about
# this build, not the package, and is the one tag left out. The tarballs hold no package
# lists, so autopkgtest updates its testbed first; piuparts gets the same
# mirror and updates as the base systems.
step=$(date +%s)
rm -rf "$out/autopkgtest"
# shellcheck disable=SC2086
sbuild --chroot-mode=unshare --chroot="$tarball" --dist=bookworm --arch-any --arch-all \
    --no-source --jobs="${JOBS:-2}" --build-dir="$out" \
    --run-lintian --lintian-opt=--pedantic --lintian-opt=--fail-on=error,warning \
    --lintian-opt=--tag-display-limit=0 --lintian-opt=--suppress-tags=distribution-and-changes-mismatch \
    --run-piuparts $piuparts_root --piuparts-opt=--basetgz="$minbase" \
    --piuparts-opt=--distribution=bookworm --piuparts-opt=--mirror="$mirror main" \
    --piuparts-opt=--extra-repo="deb $mirror bookworm-updates main" \
    --piuparts-opt=--extra-repo="deb ${mirror%/debian}/debian-security bookworm-security main" \
    --run-autopkgtest --autopkgtest-root-arg= \
    --autopkgtest-opt="--output-dir=$out/autopkgtest" --autopkgtest-opt=--apt-upgrade \
    --autopkgtest-opt=-- --autopkgtest-opt=unshare --autopkgtest-opt="--tarball=$tarball" \
    "$out/panoly_$version.dsc" >"$out/sbuild.out" 2>&1 ||
    { tail -40 "$out/sbuild.out" >&2; echo "clean-room: sbuild failed (output: $out/sbuild.out)" >&2; exit 1; }
elapsed "the build, lintian, piuparts and autopkgtest" "$step"
log=$out/panoly_${version}_$(dpkg --print-architecture).build
verdict() {
    sed -n "s/^$1: //p" "$log" | tail -n 1
}
lintian=$(verdict Lintian)
piuparts=$(verdict Piuparts)
autopkgtest=$(verdict Autopkgtest)
echo "clean-room: lintian: ${lintian:-did not run}; piuparts: ${piuparts:-did not run};" \
    "autopkgtest: ${autopkgtest:-did not run} (log: $log)" >&2
# lintian's "info" means informational tags alone; autopkgtest's "neutral"
# means a test was skipped, which is no pass.
status=0
case $lintian in pass | info) ;; *) echo "clean-room: lintian did not pass" >&2; status=1 ;; esac
[ "$piuparts" = pass ] || { echo "clean-room: piuparts did not pass" >&2; status=1; }
[ "$autopkgtest" = pass ] || { echo "clean-room: autopkgtest did not pass" >&2; status=1; }
elapsed "the clean room" "$start"
exit $status
