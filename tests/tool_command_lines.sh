#!/bin/sh
# The command lines of panoly-shot and of the benchmarks, read as strictly as
# panoly-sim's: each case gives the program, the arguments, the exit status
# and a piece of the one line a refusal prints. A benchmark left out (a
# build without them) is passed as "-" and its cases are skipped.
# Usage: tool_command_lines.sh PANOLY-SHOT BENCH_STARTUP|- BENCH_GAME|-
shot=$1 startup=$2 game=$3
failed=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
out=$scratch/out

# expect PROGRAM STATUS FRAGMENT ARG...
expect() {
    program=$1 status=$2 fragment=$3
    shift 3
    [ "$program" = - ] && return
    "$program" "$@" >"$out" 2>&1
    got=$?
    if [ "$got" -ne "$status" ] || ! grep -qF -- "$fragment" "$out"; then
        echo "FAIL: $(basename "$program") $* -> status $got, output:"; sed 's/^/    /' "$out"
        echo "    expected status $status and: $fragment"
        failed=1
    elif [ "$status" -eq 2 ] && [ "$(wc -l <"$out")" -ne 1 ]; then
        echo "FAIL: $(basename "$program") $* -> more than one line:"; sed 's/^/    /' "$out"
        failed=1
    fi
}

png=$scratch/shot.png
expect "$shot" 2 'panoly-shot: --out is missing'
expect "$shot" 2 'unknown argument "--bogus"' --out "$png" --bogus
expect "$shot" 2 'unknown argument "-platform"' -platform offscreen --out "$png"
expect "$shot" 2 '--out needs a value' --out
expect "$shot" 2 '--out needs a file name, got ""' --out ""
expect "$shot" 2 '--out is given twice' --out "$png" --out "$png"
expect "$shot" 2 '--state must be one of start, board, panel, midgame, offer, offerkeys, yard, yardkeys, podium, got "Board"' --out "$png" --state Board
expect "$shot" 2 '--seed must be 0 to 18446744073709551615, got "-1"' --out "$png" --seed -1
expect "$shot" 2 '--seed must be 0 to 18446744073709551615, got "7x"' --out "$png" --seed 7x
expect "$shot" 2 '--seed must be 0 to 18446744073709551615, got "18446744073709551616"' --out "$png" --seed 18446744073709551616
expect "$shot" 0 'usage: panoly-shot' --help
expect "$shot" 0 '' --out "$png" --state board --seed 3
[ -s "$png" ] || { echo "FAIL: panoly-shot wrote no picture"; failed=1; }
expect "$shot" 1 'cannot write' --out "$scratch/no/such/folder/shot.png"

expect "$startup" 2 'bench_startup: unknown argument "--run"' --run 3
expect "$startup" 2 '--runs must be 1 to 1000, got "0"' --runs 0
expect "$startup" 2 '--runs must be 1 to 1000, got "3 "' --runs "3 "
expect "$startup" 2 '--runs must be 1 to 1000, got "x"' --runs x
expect "$startup" 2 '--warmup must be 0 to 100, got "-1"' --warmup -1
expect "$startup" 2 '--warmup needs a value' --warmup
expect "$startup" 2 '--platform needs a platform name, got ""' --platform ""
expect "$startup" 2 '--runs is given twice' --runs 1 --runs 2
expect "$startup" 0 'usage: bench_startup' --help

expect "$game" 2 'bench_game: unknown argument "--bogus"' --bogus
expect "$game" 2 'bench_game: unknown argument "extra"' --benchmark_filter=none extra

exit $failed
