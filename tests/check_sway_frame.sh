#!/bin/sh
# The main window under sway, a Wayland compositor that draws the window's
# frame itself and tells the program nothing of it: the window opens with
# its title bar and its whole frame on the output.
#   check_sway_frame.sh PANOLY WIDTHxHEIGHT SCALE
# Runs sway headless on an output of that mode and scale, starts the game on
# it and reads the window's rectangles from sway's tree. Ends with 77 (a skip
# to ctest) where sway or Qt's Wayland plugin is missing or sway cannot
# start (as root sway runs in a user namespace of its own, as it refuses
# root).
set -u
if [ $# -ne 3 ]; then
    echo "usage: check_sway_frame.sh PANOLY WIDTHxHEIGHT SCALE" >&2
    exit 2
fi
panoly=$1 mode=$2 scale=$3
for tool in sway swaymsg python3; do
    if ! command -v $tool >/dev/null 2>&1; then
        echo "SKIPPED: $tool is not installed (tools/setup.sh installs it)"
        exit 77
    fi
done
if ! ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1; then
    echo "SKIPPED: Qt's Wayland platform plugin is not installed (qt6-wayland)"
    exit 77
fi

runtime=$(mktemp -d "${TMPDIR:-/tmp}/panoly-sway.XXXXXX") || exit 1
chmod 0700 "$runtime"
sway_pid= panoly_pid=
cleanup() {
    [ -n "$panoly_pid" ] && kill "$panoly_pid" 2>/dev/null
    [ -n "$sway_pid" ] && kill "$sway_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

cat > "$runtime/config" <<END
output HEADLESS-1 mode $mode scale $scale
default_border normal
default_floating_border normal
END
as_user=
[ "$(id -u)" = 0 ] && as_user="unshare -U --map-user=1000 --map-group=1000"
XDG_RUNTIME_DIR=$runtime WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    $as_user sway -c "$runtime/config" >"$runtime/sway.log" 2>&1 &
sway_pid=$!
i=0
until ls "$runtime"/sway-ipc.* >/dev/null 2>&1 && ls "$runtime"/wayland-? >/dev/null 2>&1; do
    i=$((i + 1))
    if [ $i -gt 100 ] || ! kill -0 "$sway_pid" 2>/dev/null; then
        echo "SKIPPED: sway did not start here:"
        cat "$runtime/sway.log"
        exit 77
    fi
    sleep 0.1
done
ipc=$(ls "$runtime"/sway-ipc.* | head -n 1)
display=$(basename "$(ls "$runtime"/wayland-? | head -n 1)")

XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$display QT_QPA_PLATFORM=wayland "$panoly" >"$runtime/panoly.log" 2>&1 &
panoly_pid=$!

# The window's rectangles once it is mapped and has settled: the output in
# logical pixels, the frame (sway's rect, its border included) and the title
# bar (deco_rect) in the output's.
i=0
while :; do
    i=$((i + 1))
    report=$(swaymsg -s "$ipc" -t get_tree -r 2>/dev/null | python3 -c '
import json, sys
tree = json.load(sys.stdin)
out = [n for n in tree["nodes"] if n.get("type") == "output"][0]["rect"]
def windows(n):
    if n.get("name") == "Panoly 1.1" and n.get("pid"):
        yield n
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        yield from windows(c)
for w in windows(tree):
    r, d = w["rect"], w["deco_rect"]
    print(out["width"], out["height"], r["x"], r["y"], r["width"], r["height"], d["y"], d["height"])
')
    [ -n "$report" ] && [ $i -gt 20 ] && break
    if [ $i -gt 100 ]; then
        echo "FAIL: no window of the game under sway"
        cat "$runtime/panoly.log"
        exit 1
    fi
    sleep 0.1
done
set -- $report
out_w=$1 out_h=$2 x=$3 y=$4 w=$5 h=$6 deco_y=$7 deco_h=$8
# A floating window's title bar lies above its rect; sway gives its place
# relative to the rect or on the output depending on the version.
title_top=$deco_y
[ "$deco_y" -ge 0 ] && [ "$deco_y" -lt "$deco_h" ] && [ "$y" -ge "$deco_h" ] && title_top=$((y - deco_h))
echo "output ${out_w}x${out_h}; window at $x,$y ${w}x${h}; title bar from y=$title_top, $deco_h high"
status=0
if [ "$title_top" -lt 0 ]; then echo "FAIL: the title bar starts above the output"; status=1; fi
if [ "$x" -lt 0 ] || [ $((x + w)) -gt "$out_w" ]; then echo "FAIL: the window runs off the output's side"; status=1; fi
if [ $((y + h)) -gt "$out_h" ]; then echo "FAIL: the window runs off the output's foot"; status=1; fi
exit $status
