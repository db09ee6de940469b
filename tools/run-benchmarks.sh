#!/bin/sh
# Runs every benchmark built in the given build directory (default: build)
# and prints their figures. Benchmarks compare against a baseline measured in
# the same run; nothing here passes or fails on a figure. A binary that is not
# built is skipped. Takes a few minutes.
#   sh tools/run-benchmarks.sh [BUILD_DIR]
set -u
build=${1:-build}
if [ ! -d "$build" ]; then
    echo "run-benchmarks: no build directory '$build'" >&2
    exit 2
fi

# Short Google Benchmark runs: the machines are shared and the whole script
# should end in minutes, not hours.
min_time=${PANOLY_BENCH_MIN_TIME:-0.05}
startup_runs=${PANOLY_BENCH_STARTUP_RUNS:-20}
# The rolling die: windows of 20 s, five runs of each window (some four
# minutes in all).
rolling_seconds=${PANOLY_BENCH_ROLLING_SECONDS:-20}
rolling_runs=${PANOLY_BENCH_ROLLING_RUNS:-5}
status=0

section() {
    printf '\n=== %s\n' "$1"
}

run() {
    "$@" || { echo "run-benchmarks: '$*' failed" >&2; status=1; }
}

startup=$build/bench/bench_startup
if [ -x "$startup" ]; then
    section "Start-up: the game against a bare Qt window (offscreen)"
    run "$startup" --runs "$startup_runs" --platform offscreen
    if command -v xvfb-run >/dev/null 2>&1; then
        section "Start-up: the game against a bare Qt window (xcb on Xvfb)"
        run xvfb-run -a -s "-screen 0 1024x768x24" "$startup" --runs "$startup_runs" --platform xcb
    elif [ -n "${DISPLAY:-}" ]; then
        section "Start-up: the game against a bare Qt window (xcb on $DISPLAY)"
        run "$startup" --runs "$startup_runs" --platform xcb
    fi
fi

rolling=$build/bench/bench_rolling_die
if [ -x "$rolling" ]; then
    section "CPU while a person's die rolls: the game against a bare window (xcb on Xvfb)"
    if command -v Xvfb >/dev/null 2>&1; then
        run "$rolling" --seconds "$rolling_seconds" --runs "$rolling_runs"
    else
        echo "skipped: Xvfb is not installed (tools/setup.sh installs it)"
    fi
fi

info=$build/bench/bench_info_animation
if [ -x "$info" ]; then
    section "Info window animation (offscreen)"
    # Qt's warnings about what the offscreen platform cannot do are noise here.
    QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='*.warning=false' \
        run "$info" --benchmark_min_time="$min_time" --benchmark_color=false
fi

game=$build/bench/bench_game
if [ -x "$game" ]; then
    section "Whole games against their random draws"
    run "$game" --benchmark_min_time="$min_time" --benchmark_color=false
fi

fuzz=$build/bench/bench_fuzz
if [ -x "$fuzz" ]; then
    section "Random actions per second; the blink with an ordinary and a 10,000-character name"
    QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='*.warning=false' \
        run "$fuzz" --benchmark_min_time="$min_time" --benchmark_color=false
fi

sim=$build/tools/panoly-sim
if [ -x "$sim" ]; then
    section "panoly-sim: all-computer games by the rules at the game's pace"
    for players in 2 4; do
        run "$sim" --games 2000 --players "$players" --seed 1
    done
fi

exit $status
