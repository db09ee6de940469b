#!/bin/sh
# Makes Panoly's release tarball, panoly-<version>.tar.xz, in OUT-DIR, from a
# commit: HEAD, or the commit (a tag, a hash) named. A release is what the
# history holds, so a checkout with changes not committed (files modified,
# added, deleted or not tracked and not ignored) is refused in one line
# unless a commit is named; the changes never go in. debian/ is left out: it
# is the Debian package's and not the program's. The same commit gives the
# same bytes on any machine and in any folder: the files sorted by name,
# owned by root, their modes normalised (0644, or 0755 where git has them
# executable), every time the commit's own (its committer date), xz in one
# thread. The version is CMake's project version at that commit; NEWS's first
# line names it with the release's date ("Panoly 1.1 (2026-12-13)"), and the
# AppStream metadata's newest release is the same.
#   tools/dist.sh OUT-DIR [COMMIT]   (`make dist [REV=COMMIT]`: OUT-DIR is build/)
#   tools/dist.sh --worktree OUT-DIR
#       The checkout as it stands instead (what git tracks or would track,
#       as tools/copy-sources.sh copies it), dated as HEAD: no release, but
#       what the package test builds, so it checks work not yet committed.
# Prints the tarball's path.
set -eu
usage() {
    echo "usage: dist.sh OUT-DIR [COMMIT] | dist.sh --worktree OUT-DIR" >&2
    exit 2
}
fail() {
    echo "dist.sh: $*" >&2
    exit 1
}
worktree=no
if [ "${1:-}" = --worktree ]; then
    worktree=yes
    shift
    [ $# -eq 1 ] || usage
fi
case $# in 1 | 2) ;; *) usage ;; esac
case $1 in -*) usage ;; esac
source=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
rev=${2:-}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
tree=$tmp/tree
in_git=no
git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1 && in_git=yes

if [ $worktree = yes ]; then
    sh "$source/tools/copy-sources.sh" "$source" "$tree"
    if [ $in_git = yes ] && git -C "$source" rev-parse -q --verify HEAD >/dev/null; then
        epoch=$(git -C "$source" log -1 --format=%ct HEAD)
    fi
else
    [ $in_git = yes ] || fail "$source is no git checkout; a release tarball is made from a commit"
    if [ -z "$rev" ]; then
        rev=HEAD
        # What the checkout holds beyond HEAD; the output folder, when it
        # lies inside the checkout and is not ignored, is no change.
        case $out in
        "$source"/*) changes=$(git -C "$source" status --porcelain -- . ":(exclude)${out#"$source"/}") ;;
        *) changes=$(git -C "$source" status --porcelain) ;;
        esac
        if [ -n "$changes" ]; then
            count=$(printf '%s\n' "$changes" | wc -l)
            listed=$(printf '%s\n' "$changes" | head -n 3 | sed 's/^ *//' | tr '\n' ',' | sed 's/,$//; s/,/, /g')
            [ "$count" -le 3 ] || listed="$listed and $((count - 3)) more"
            fail "the checkout has $count change(s) not committed ($listed); a release is made from a commit: commit them, or name the commit to pack (make dist REV=HEAD)"
        fi
    fi
    commit=$(git -C "$source" rev-parse -q --verify "$rev^{commit}") || fail "'$rev' names no commit"
    epoch=$(git -C "$source" log -1 --format=%ct "$commit")
    mkdir "$tree"
    git -C "$source" archive --format=tar "$commit" | tar -C "$tree" -xf -
fi
rm -rf "$tree/debian"

release=$(sh "$source/tools/release-version.sh" "$tree") || exit 1
version=${release% *}
date=${release#* }
# Outside git (sources unpacked from a tarball) the files carry the
# release's day.
[ -n "${epoch:-}" ] || epoch=$(date -u -d "$date 00:00:00Z" +%s)

name=panoly-$version
# A folder inside the sources must not end up in its own tarball.
case $out in "$source"/*) rm -rf "$tree/${out#"$source"/}" ;; esac
mv "$tree" "$tmp/$name"
tar -C "$tmp" --sort=name --format=gnu --owner=0 --group=0 --numeric-owner \
    --mode=u+rwX,go=rX,go-w --mtime="@$epoch" -cf - "$name" |
    xz -6 -T1 >"$tmp/$name.tar.xz"
mv "$tmp/$name.tar.xz" "$out/$name.tar.xz"
echo "$out/$name.tar.xz"
