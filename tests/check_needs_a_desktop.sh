#!/bin/sh
# Runs the program with its environment changed by env's arguments, in a
# runtime folder of its own, and checks that it says in one line that it
# needs a graphical desktop and ends with status 1.
#   check_needs_a_desktop.sh <program> [env arguments...]
set -u
program=$1
shift
scratch=$(mktemp -d)
env "$@" XDG_RUNTIME_DIR="$scratch" "$program" 2>"$scratch/err.txt"
status=$?
cat "$scratch/err.txt"
ok=1
if [ "$status" -eq 1 ] && grep -q 'graphical desktop' "$scratch/err.txt" && [ "$(wc -l <"$scratch/err.txt")" -eq 1 ]; then
    ok=0
fi
rm -rf "$scratch"
exit $ok
