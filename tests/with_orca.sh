#!/bin/sh
# Runs a test program beside Orca, the screen reader Debian ships, and then
# lets the program judge what Orca said. On the X server and accessibility
# bus this runs on (tests/with_xvfb.sh and tests/with_a11y_bus.sh give
# them), Orca starts with its debug log, the program plays with
# `--gtest_filter=OrcaPlay.*` and writes what the game told, Orca stops (its
# log complete), and the program runs again with
# `--gtest_filter=OrcaHeard.*` to compare the two.
#   with_orca.sh PROGRAM
# Ends with status 77 (a skip to ctest) when Orca is not installed;
# tools/setup.sh installs it.
set -u
if [ $# -ne 1 ]; then
    echo "usage: with_orca.sh PROGRAM" >&2
    exit 2
fi
program=$1
if ! command -v orca >/dev/null 2>&1; then
    echo "SKIPPED: orca is not installed (tools/setup.sh installs it)"
    exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/panoly-orca.XXXXXX") || exit 1
orca=
cleanup() {
    [ -n "$orca" ] && kill "$orca" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Orca's own words in English whatever the machine's locale, so the judge
# knows them; the game's sentences are Czech all the same.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# Orca keeps its settings under XDG_DATA_HOME: its defaults here, not the
# developer's own.
export XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# Orca writes every utterance into its log before it hands it to speech. It
# gets no speech server here (the address cannot be made, so none is
# started): on a machine without sound speech-dispatcher stalls, and Orca
# with it, at the first key that interrupts speech.
export SPEECHD_ADDRESS=unix_socket:/dev/null/speechd.sock
orca --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
orca=$!
# Orca writes its log in blocks, so it cannot say when it is ready: it is
# given four seconds once it has begun writing, as long as its start takes
# on a slow machine (waited for at most 20 seconds in all).
tries=0
until [ -s "$work/orca.log" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$orca" 2>/dev/null; then
        echo "Orca did not start:" >&2
        cat "$work/orca.out" >&2
        exit 1
    fi
    sleep 0.1
done
sleep 4

export PANOLY_TOLD="$work/told.txt" PANOLY_ORCA_LOG="$work/orca.log"
"$program" --gtest_filter='OrcaPlay.*'
played=$?
# Orca writes its log out as it stops; one that does not stop within ten
# seconds is stopped hard, its log as far as it got.
kill "$orca" 2>/dev/null
tries=0
while kill -0 "$orca" 2>/dev/null && [ "$tries" -lt 100 ]; do
    tries=$((tries + 1))
    sleep 0.1
done
kill -9 "$orca" 2>/dev/null
wait "$orca" 2>/dev/null
orca=
[ "$played" -eq 0 ] || exit "$played"
"$program" --gtest_filter='OrcaHeard.*'
heard=$?
[ -n "${PANOLY_ORCA_KEEP:-}" ] && cp "$work/orca.log" "$work/told.txt" "$PANOLY_ORCA_KEEP"
exit $heard
