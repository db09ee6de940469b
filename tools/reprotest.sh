#!/bin/sh
# Panoly's packages checked the way the reproducible-builds effort checks
# Debian's: reprotest builds the source package of a release twice, the
# second time under every variation it has (build path, time, time zone,
# locale, umask, user and group, file order, kernel name, number of CPUs,
# ASLR, home, host and domain name, PATH, environment), and the .deb files
# must be the same, byte for byte; where they are not, diffoscope says how.
#   tools/reprotest.sh OUT-DIR [COMMIT]
# The source package is that of HEAD or COMMIT (tools/build-package.sh -S,
# which refuses a checkout with changes not committed unless a commit is
# named), built on this system; reprotest builds it in /tmp with the build
# dependencies installed here (tools/setup.sh package reprotest). The
# varied build runs as the user and group PANOLY_REPROTEST_USER names
# (user:group), through sudo without a password, and so does the change of
# host name (reprotest --print-sudoers writes the rules); as root any user
# will do. Unset, the user and group do
# not vary, and the run says so. Both builds use DEB_BUILD_OPTIONS (default
# parallel=2). The source package, reprotest's log and both builds' .deb
# files land in OUT-DIR.
set -eu
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: reprotest.sh OUT-DIR [COMMIT]" >&2
    exit 2
fi
for tool in reprotest disorderfs faketime diffoscope dpkg-buildpackage; do
    command -v "$tool" >/dev/null 2>&1 ||
        { echo "reprotest.sh: $tool is missing (tools/setup.sh package reprotest installs it)" >&2; exit 1; }
done
source=$(cd "$(dirname "$0")/.." && pwd)
rm -rf "$1"
mkdir -p "$1"
out=$(cd "$1" && pwd)
start=$(date +%s)

# reprotest picks the time at random and may leave it as it is; a fixed
# time more than a year ahead always varies it.
vary="+all,time.faketimes+=+398days+5hours+17minutes"
namespace=""
if [ -n "${PANOLY_REPROTEST_USER:-}" ]; then
    # Another user cannot change the host name in a namespace of its own:
    # reprotest then does it through sudo too. It calls sudo -h localhost,
    # which sudo refuses on a host of another name; as root, reprotest then
    # runs in a UTS namespace of its own named localhost.
    vary="$vary,user_group.available+=$PANOLY_REPROTEST_USER,domain_host.use_sudo=1"
    # disorderfs then mounts as that user, which needs /dev/fuse open to all
    # (as udev's rule for FUSE makes it).
    [ -n "$(find /dev/fuse -perm -0006 2>/dev/null)" ] || {
        echo "reprotest.sh: /dev/fuse is not open to other users, so disorderfs cannot mount as ${PANOLY_REPROTEST_USER%%:*} (chmod 0666 /dev/fuse)" >&2
        exit 1
    }
    if [ "$(hostname)" != localhost ]; then
        [ "$(id -u)" -eq 0 ] || {
            echo "reprotest.sh: sudo refuses reprotest's 'sudo -h localhost' on host $(hostname); vary the user as root" >&2
            exit 1
        }
        namespace=yes
    fi
else
    vary="$vary,-user_group"
    echo "reprotest.sh: PANOLY_REPROTEST_USER is unset: the user and group do not vary" >&2
fi
sh "$source/tools/build-package.sh" ${2:+--commit "$2"} "$out/source" -S >"$out/source.log" 2>&1 ||
    { tail -20 "$out/source.log" >&2; echo "reprotest.sh: the source package failed (log: $out/source.log)" >&2; exit 1; }
dsc=$(cd "$out/source" && ls panoly_*.dsc)
# Only the source package goes to reprotest: not the tree it was made in.
rm -rf "$out/source"/panoly-*/

run() {
    if [ -n "$namespace" ]; then
        unshare --uts sh -c 'hostname localhost && exec "$@"' sh "$@"
    else
        "$@"
    fi
}
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=2}"
status=0
(cd "$out/source" && run reprotest --verbosity=1 --vary="$vary" --store-dir="$out/builds" "$dsc" -- null) \
    >"$out/reprotest.log" 2>&1 || status=$?
# What varied, as reprotest reports it, and its verdict.
grep -E 'will vary|variation|Reproduction|reproducible|differ' "$out/reprotest.log" | sort -u >&2 || true
echo "reprotest.sh: took $(($(date +%s) - start)) s; log: $out/reprotest.log" >&2
case $status in
0) echo "reprotest.sh: the .deb files are the same under every variation" >&2 ;;
1) echo "reprotest.sh: the .deb files differ (diffoscope's report: $out/reprotest.log)" >&2 ;;
*) echo "reprotest.sh: reprotest failed with status $status (log: $out/reprotest.log)" >&2 ;;
esac
exit $status
