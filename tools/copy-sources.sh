#!/bin/sh
# Copies the sources as they stand to DEST: what git tracks or would track
# (ignored files and build folders left out, files deleted but not yet
# committed too), committed or not, for the work in progress (the package
# test, the clean room's `make run`); a release comes from a commit instead
# (tools/dist.sh);
# outside a git checkout, every file but the build folders and .git. With
# PATHs, only what lies under them.
#   tools/copy-sources.sh SOURCE DEST [PATH...]
set -eu
source=$1
dest=$2
shift 2
mkdir -p "$dest"
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source" && git ls-files -z --cached --others --exclude-standard -- "$@" |
        xargs -0 sh -c 'for f; do [ -e "$f" ] || [ -L "$f" ] && printf "%s\0" "$f"; done' sh |
        tar --null -T - -cf -) | tar -C "$dest" -xf -
else
    [ $# -gt 0 ] || set -- .
    (cd "$source" && tar --exclude=./build --exclude='./build-*' --exclude=./.git -cf - "$@") | tar -C "$dest" -xf -
fi
