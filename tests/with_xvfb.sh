#!/bin/sh
# Runs a command on Qt's X11 platform under an Xvfb of its own, with a screen
# of the given size, and ends with the command's status. Xvfb picks a free
# display number itself, so parallel runs never share a server.
#   with_xvfb.sh WIDTHxHEIGHT COMMAND [ARG...]
# Ends with status 77 (a skip to ctest) when Xvfb is not installed;
# tools/setup.sh installs it.
set -u
if [ $# -lt 2 ]; then
    echo "usage: with_xvfb.sh WIDTHxHEIGHT COMMAND [ARG...]" >&2
    exit 2
fi
size=$1
shift
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIPPED: Xvfb is not installed (tools/setup.sh installs it)"
    exit 77
fi

fifo_dir=$(mktemp -d "${TMPDIR:-/tmp}/panoly-xvfb.XXXXXX") || exit 1
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$fifo_dir"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

mkfifo "$fifo_dir/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fifo_dir/display" 2>"$fifo_dir/log" &
xvfb_pid=$!
display=$(head -n 1 "$fifo_dir/display")
if [ -z "$display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$fifo_dir/log" >&2
    exit 1
fi

DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@"
