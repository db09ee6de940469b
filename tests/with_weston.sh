#!/bin/sh
# Runs a command on Qt's Wayland platform under a headless weston of its own,
# and ends with the command's status. Each run gets a private runtime folder
# (mode 0700, as Wayland wants it), so parallel runs never share a compositor.
#   with_weston.sh COMMAND [ARG...]
# Ends with status 77 (a skip to ctest) when weston or Qt's Wayland plugin is
# not installed; tools/setup.sh installs both.
set -u
if [ $# -eq 0 ]; then
    echo "usage: with_weston.sh COMMAND [ARG...]" >&2
    exit 2
fi
if ! command -v weston >/dev/null 2>&1; then
    echo "SKIPPED: weston is not installed (tools/setup.sh installs it)"
    exit 77
fi
if ! ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1; then
    echo "SKIPPED: Qt's Wayland platform plugin is not installed (qt6-wayland; tools/setup.sh installs it)"
    exit 77
fi

runtime=$(mktemp -d "${TMPDIR:-/tmp}/panoly-wayland.XXXXXX") || exit 1
chmod 0700 "$runtime"
socket=wayland-panoly
weston_pid=

stop_weston() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null
        wait "$weston_pid" 2>/dev/null
        weston_pid=
    fi
}
cleanup() {
    stop_weston
    rm -rf "$runtime"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# No weston.ini of the machine's, no screen blanking; weston's log goes to a
# file shown only when it fails to start. The output holds the whole window
# at a scale of 2, so the board shows at its own size there.
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" \
    --no-config --idle-time=0 --width=2560 --height=1600 \
    >"$runtime/weston.log" 2>&1 &
weston_pid=$!

# Weston makes the socket once it listens; give it ten seconds.
tries=0
while [ ! -S "$runtime/$socket" ]; do
    if ! kill -0 "$weston_pid" 2>/dev/null || [ $tries -ge 100 ]; then
        echo "with_weston: weston did not start:" >&2
        cat "$runtime/weston.log" >&2
        exit 1
    fi
    sleep 0.1
    tries=$((tries + 1))
done

# A headless weston has no seat. Qt 6.4's Wayland text input then reaches for
# the missing seat's device on a key release in a line edit and crashes; a
# desktop always has a seat, so the tests type through Qt's compose input
# context instead.
run() {
    env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
        QT_IM_MODULE=compose "$@" >"$runtime/run.log" 2>&1
    status=$?
    cat "$runtime/run.log"
}
run "$@"
# Qt 6.4's Wayland plugin now and then drops a proxy of libwayland-client's
# once too often on a busy machine and libwayland aborts the process, in no
# code of Panoly's; that one abort is run again, once, and said.
if [ $status -ne 0 ] && grep -q "wl_proxy_unref: Assertion" "$runtime/run.log"; then
    echo "with_weston: libwayland-client aborted in Qt's Wayland plugin (wl_proxy_unref); running again once"
    run "$@"
fi
stop_weston
exit $status
