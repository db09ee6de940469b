#!/bin/sh
# panoly-sim's command line as a new user tries it: each case gives the
# arguments, the exit status and a piece of the one line it must print.
# Usage: sim_command_line.sh PATH-TO-PANOLY-SIM
sim="$1"
failed=0
out=$(mktemp)
trap 'rm -f "$out"' EXIT

# expect STATUS FRAGMENT ARG...
expect() {
    status=$1 fragment=$2
    shift 2
    "$sim" "$@" >"$out" 2>&1
    got=$?
    if [ "$got" -ne "$status" ] || ! grep -qF -- "$fragment" "$out"; then
        echo "FAIL: panoly-sim $* -> status $got, output:"; sed 's/^/    /' "$out"
        echo "    expected status $status and: $fragment"
        failed=1
    elif [ "$status" -eq 2 ] && [ "$(wc -l <"$out")" -ne 1 ]; then
        echo "FAIL: panoly-sim $* -> more than one line:"; sed 's/^/    /' "$out"
        failed=1
    fi
}

expect 2 '--games is missing'
expect 2 'unknown argument "--bogus"' --bogus
expect 2 '--games needs a value' --games
expect 2 '--games must be 1 to 1000000000, got "0"' --games 0 --players 2 --seed 1
expect 2 '--games must be 1 to 1000000000, got " -1"' --games " -1" --players 2 --seed 1
expect 2 '--games must be 1 to 1000000000, got "	-1"' --games "	-1" --players 2 --seed 1
expect 2 '--games must be 1 to 1000000000, got "18446744073709551615"' --games 18446744073709551615 --players 2 --seed 1
expect 2 '--games must be 1 to 1000000000, got "1000000001"' --games 1000000001 --players 2 --seed 1
expect 2 '--games must be 1 to 1000000000, got "x"' --games x --players 2 --seed 1
expect 2 '--games must be 1 to 1000000000, got "+1"' --games +1 --players 2 --seed 1
expect 2 '--games must be 1 to 1000000000, got "0x10"' --games 0x10 --players 2 --seed 1
expect 2 '--games must be 1 to 1000000000, got "1 "' --games "1 " --players 2 --seed 1
expect 2 '--players must be 1 to 4, got "5"' --games 1 --players 5 --seed 1
expect 2 '--players must be 1 to 4, got "0"' --games 1 --players 0 --seed 1
expect 2 '--seed must be 0 to 18446744073709551615, got " -1"' --games 1 --players 2 --seed " -1"
expect 2 '--seed must be 0 to 18446744073709551615, got "18446744073709551616"' --games 1 --players 2 --seed 18446744073709551616
expect 2 '--seed is missing' --games 1 --players 2
expect 2 '--games is given twice' --games 1 --games 2 --players 2 --seed 1
expect 2 '--trace needs a file name' --games 1 --players 2 --seed 1 --trace ""
expect 0 'usage: panoly-sim' --help
expect 0 'seed: 18446744073709551615' --games 1 --players 2 --seed 18446744073709551615
expect 0 'games: 2  players: 1  seed: 0' --games 2 --players 1 --seed 0

# Lost output is a failure: a full disk under the summary or the trace, a
# closed standard output.
if [ -w /dev/full ]; then
    "$sim" --games 2 --players 2 --seed 1 >/dev/full 2>"$out"
    [ $? -eq 1 ] && grep -q "cannot write the summary" "$out" || { echo "FAIL: summary to a full disk"; failed=1; }
    "$sim" --games 1000 --players 2 --seed 1 --trace /dev/full >/dev/null 2>"$out"
    [ $? -eq 1 ] && grep -q "after game 1$" "$out" || { echo "FAIL: trace to a full disk"; cat "$out"; failed=1; }
fi
"$sim" --games 2 --players 2 --seed 1 >&- 2>"$out"
[ $? -eq 1 ] && grep -q "cannot write the summary" "$out" || { echo "FAIL: summary to a closed stdout"; failed=1; }

exit $failed
