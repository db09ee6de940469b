#!/bin/sh
# Runs a command on Qt's X11 platform under an Xvfb of its own, with a screen
# of the given size, and ends with the command's status. Xvfb picks a free
# display number itself, so parallel runs never share a server. With --wm,
# openbox manages the screen as a player's desktop does: windows get a frame
# and a title bar, and the command starts once the window manager runs.
#   with_xvfb.sh [--wm] WIDTHxHEIGHT COMMAND [ARG...]
# Ends with status 77 (a skip to ctest) when Xvfb, or openbox and xprop for
# --wm, are not installed; tools/setup.sh installs them.
set -u
wm=
if [ "${1:-}" = --wm ]; then
    wm=openbox
    shift
fi
if [ $# -lt 2 ]; then
    echo "usage: with_xvfb.sh [--wm] WIDTHxHEIGHT COMMAND [ARG...]" >&2
    exit 2
fi
size=$1
shift
for tool in Xvfb ${wm:+openbox xprop}; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIPPED: $tool is not installed (tools/setup.sh installs it)"
        exit 77
    fi
done

fifo_dir=$(mktemp -d "${TMPDIR:-/tmp}/panoly-xvfb.XXXXXX") || exit 1
xvfb_pid=
wm_pid=
cleanup() {
    if [ -n "$wm_pid" ]; then
        kill "$wm_pid" 2>/dev/null
        wait "$wm_pid" 2>/dev/null
    fi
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

if [ -n "$wm" ]; then
    DISPLAY=":$display" openbox --sm-disable >"$fifo_dir/wm.log" 2>&1 &
    wm_pid=$!
    # The window manager runs once it names its check window on the root;
    # waited for at most ten seconds.
    tries=0
    until DISPLAY=":$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ] || ! kill -0 "$wm_pid" 2>/dev/null; then
            echo "openbox did not start:" >&2
            cat "$fifo_dir/wm.log" >&2
            exit 1
        fi
        sleep 0.1
    done
fi

DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@"
