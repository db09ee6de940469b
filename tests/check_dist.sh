#!/bin/sh
# The release tarball comes from a commit: tools/dist.sh, as the checkout
# holds it, packs a small project of its own in a fresh git repository. A
# checkout with changes not committed is refused in one line and no tarball
# is left; named, the commit is packed without the changes; the same commit
# gives the same bytes from a clone in another folder, under another umask
# and time zone; debian/ stays out; a tag packs its own commit.
#   check_dist.sh <source dir> <scratch dir>
set -eu
source=$(cd "$1" && pwd)
scratch=$2
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
command -v git >/dev/null 2>&1 || { echo "SKIPPED: git is not installed"; exit 77; }

rm -rf "$scratch"
mkdir -p "$scratch"
scratch=$(cd "$scratch" && pwd)
export GIT_AUTHOR_NAME=Panoly GIT_AUTHOR_EMAIL=panoly@example.org
export GIT_COMMITTER_NAME=Panoly GIT_COMMITTER_EMAIL=panoly@example.org
unset GIT_DIR GIT_WORK_TREE GIT_INDEX_FILE

# The project: what dist.sh reads the version from, a program, a script
# and debian/.
repo=$scratch/one
mkdir -p "$repo/tools" "$repo/dist" "$repo/game" "$repo/debian"
cp "$source/tools/dist.sh" "$source/tools/copy-sources.sh" "$source/tools/release-version.sh" "$repo/tools/"
release() {
    echo "project(Panoly VERSION $1 LANGUAGES CXX)" >"$repo/CMakeLists.txt"
    printf 'Panoly %s (%s)\n\n- changes\n' "$1" "$2" >"$repo/NEWS"
    echo "<releases><release version=\"$1\" date=\"$2\"/></releases>" >"$repo/dist/cz.panoly.Panoly.metainfo.xml"
}
release 1.0 2026-01-02
echo 'int main() { return 0; }' >"$repo/game/main.cpp"
printf '#!/bin/sh\necho run\n' >"$repo/tools/run.sh"
chmod +x "$repo/tools/run.sh"
echo 'panoly (1.0-1) unstable; urgency=medium' >"$repo/debian/changelog"
printf '/build/\n' >"$repo/.gitignore"
git -C "$repo" init -q
git -C "$repo" add -A
GIT_COMMITTER_DATE='2026-01-02T10:00:00Z' git -C "$repo" commit -q -m "Panoly 1.0"
git -C "$repo" tag v1.0
release 1.1 2026-02-03
echo 'int main() { return 1; }' >"$repo/game/main.cpp"
git -C "$repo" add -A
GIT_COMMITTER_DATE='2026-02-03T11:30:00Z' git -C "$repo" commit -q -m "Panoly 1.1"

# dist REPO OUT [COMMIT]: the tarball's path, or the failure's message.
dist() {
    sh "$1/tools/dist.sh" "$2" ${3:-} 2>"$scratch/dist.err"
}

clean=$(dist "$repo" "$repo/build") || fail "dist.sh fails on a clean checkout: $(cat "$scratch/dist.err")"
[ "$clean" = "$repo/build/panoly-1.1.tar.xz" ] || fail "the tarball is $clean"
TZ=UTC0 tar -tvJf "$clean" >"$scratch/clean.list"
tar -tJf "$clean" >"$scratch/clean.names"
for name in CMakeLists.txt NEWS game/main.cpp tools/dist.sh tools/run.sh .gitignore; do
    grep -qx "panoly-1.1/$name" "$scratch/clean.names" || fail "the tarball lacks panoly-1.1/$name"
done
if grep -E '/debian/|/build/|/\.git/' "$scratch/clean.names"; then
    fail "the tarball carries debian/, the build folder or .git"
fi
# Owned by root, 0644 or 0755 as git has them, dated the commit.
awk '$2 != "0/0" { print; bad = 1 } END { exit bad }' "$scratch/clean.list" || fail "files not owned by 0/0"
grep ' panoly-1.1/tools/run.sh$' "$scratch/clean.list" | grep -q '^-rwxr-xr-x ' || fail "run.sh is not 0755"
grep ' panoly-1.1/NEWS$' "$scratch/clean.list" | grep -q '^-rw-r--r-- ' || fail "NEWS is not 0644"
dates=$(awk '{ print $4, $5 }' "$scratch/clean.list" | sort -u)
[ "$dates" = "$(TZ=UTC0 date -d @"$(git -C "$repo" log -1 --format=%ct)" '+%Y-%m-%d %H:%M')" ] ||
    fail "the files are not dated the commit: $dates"
[ "$(LC_ALL=C sort "$scratch/clean.names")" = "$(cat "$scratch/clean.names")" ] || fail "the files are not sorted by name"

# Whatever the checkout holds beyond HEAD refuses a release: one line,
# naming the change, and no tarball.
mkdir -p "$repo/build/cmake"
echo ignored >"$repo/build/cmake/cache"
mv "$clean" "$scratch/clean.tar.xz"
while read -r change file; do
    case $change in
    untracked) echo "stray notes" >"$repo/$file" ;;
    modified) echo "// local edit" >>"$repo/$file" ;;
    deleted) rm "$repo/$file" ;;
    esac
    if out=$(dist "$repo" "$repo/build"); then
        fail "dist.sh packs a checkout with $file $change: $out"
    fi
    [ "$(wc -l <"$scratch/dist.err")" -eq 1 ] || fail "the refusal is not one line: $(cat "$scratch/dist.err")"
    grep -q "$file" "$scratch/dist.err" || fail "the refusal does not name $file: $(cat "$scratch/dist.err")"
    [ ! -e "$repo/build/panoly-1.1.tar.xz" ] || fail "a tarball is left after the refusal ($file $change)"
    # Named, the commit is packed, without the change: the same bytes.
    named=$(dist "$repo" "$scratch/named" HEAD) || fail "dist.sh HEAD fails: $(cat "$scratch/dist.err")"
    cmp -s "$named" "$scratch/clean.tar.xz" ||
        fail "HEAD named on a checkout with $file $change is not the clean checkout's tarball"
    git -C "$repo" checkout -q -- . && rm -f "$repo/stray-notes.txt"
done <<EOF
untracked stray-notes.txt
modified game/main.cpp
deleted NEWS
EOF

# The same commit from a clone elsewhere, checked out under another umask,
# packed in another time zone and language: the same bytes.
(umask 002 && git clone -q "$repo" "$scratch/elsewhere/two")
two=$(cd "$scratch/elsewhere/two" && TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 dist . "$scratch/two") ||
    fail "dist.sh fails in the clone: $(cat "$scratch/dist.err")"
cmp "$scratch/clean.tar.xz" "$two" || fail "the same commit gives other bytes from a clone elsewhere"

# A tag packs its own commit, whatever HEAD is.
old=$(dist "$repo" "$scratch/old" v1.0) || fail "dist.sh v1.0 fails: $(cat "$scratch/dist.err")"
[ "$(basename "$old")" = panoly-1.0.tar.xz ] || fail "v1.0 gives $old"
tar -xOJf "$old" panoly-1.0/game/main.cpp | grep -q 'return 0' || fail "v1.0's tarball holds another commit's program"
if dist "$repo" "$scratch/none" no-such-tag >/dev/null; then
    fail "dist.sh packs a commit that does not exist"
fi

# The package test's copy of the checkout as it stands does carry the
# changes, so it checks work not yet committed.
echo "// local edit" >>"$repo/game/main.cpp"
work=$(sh "$repo/tools/dist.sh" --worktree "$scratch/work") || fail "dist.sh --worktree fails"
tar -xOJf "$work" panoly-1.1/game/main.cpp | grep -q 'local edit' || fail "--worktree leaves out the local edit"
echo "dist.sh: one tarball per commit, refusing changes not committed"
