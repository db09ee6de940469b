#!/bin/sh
# bench_rolling_die's command line: each bad case must end with status 2 and
# one line that names the argument, before any X server is started.
# Usage: rolling_die_command_line.sh PATH-TO-BENCH_ROLLING_DIE
bench="$1"
failed=0
out=$(mktemp)
trap 'rm -f "$out"' EXIT

# refused FRAGMENT ARG...
refused() {
    fragment=$1
    shift
    "$bench" "$@" >"$out" 2>&1
    got=$?
    if [ "$got" -ne 2 ] || ! grep -qF -- "$fragment" "$out" || [ "$(wc -l <"$out")" -ne 1 ]; then
        echo "FAIL: bench_rolling_die $* -> status $got, output:"; sed 's/^/    /' "$out"
        echo "    expected status 2 and one line with: $fragment"
        failed=1
    fi
}

refused "unknown argument '--bogus'" --bogus
refused "unknown argument '20'" 20
refused "--seconds needs a value" --seconds
refused "--seconds takes a whole number from 1 to 3600, not '0'" --seconds 0
refused "--seconds takes a whole number from 1 to 3600, not '3601'" --seconds 3601
refused "--seconds takes a whole number from 1 to 3600, not '1.5'" --seconds 1.5
refused "--seconds takes a whole number from 1 to 3600, not '+5'" --seconds +5
refused "--seconds takes a whole number from 1 to 3600, not ' 5'" --seconds " 5"
refused "--seconds takes a whole number from 1 to 3600, not '99999999999999999999'" --seconds 99999999999999999999
refused "--runs takes a whole number from 1 to 100, not 'x'" --runs x
refused "--runs takes a whole number from 1 to 100, not ''" --runs ""
refused "--settle takes a whole number from 0 to 600, not '-1'" --settle -1
refused "--runs needs a value" --seconds 20 --runs
exit $failed
