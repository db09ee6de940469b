#!/bin/sh
# Installs the build into a scratch DESTDIR and checks the tree a desktop
# expects: the program, the menu entry, every icon at its size, the AppStream
# metadata and the manual page; the validators must accept the files.
# Installing must write nothing into the build tree: an install as root
# would leave files there that its owner's next build could not replace.
#   check_install.sh <build dir> <scratch dir>
set -eu
build=$1
scratch=$2
for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIPPED: $tool is not installed (tools/setup.sh installs it)"
        exit 77
    fi
done

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Width and height of a PNG from its header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}

check_tree() {
    root=$1
    prefix=$2
    app=cz.panoly.Panoly
    [ -x "$root$prefix/games/panoly" ] || fail "no program at $prefix/games/panoly"

    desktop=$root$prefix/share/applications/$app.desktop
    [ -f "$desktop" ] || fail "no menu entry $desktop"
    grep -qx "Exec=$prefix/games/panoly" "$desktop" || fail "the menu entry does not start $prefix/games/panoly"
    grep -qx "Icon=$app" "$desktop" || fail "the menu entry names another icon"
    grep -qx "Categories=Game;BoardGame;" "$desktop" || fail "the menu entry is not in Game;BoardGame;"
    grep -q "^GenericName\[cs\]=" "$desktop" || fail "no Czech GenericName"
    grep -q "^Comment\[cs\]=" "$desktop" || fail "no Czech Comment"
    out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
    [ -z "$out" ] || fail "desktop-file-validate reports: $out"

    for size in 16 22 24 32 48 64 128 256 512; do
        icon=$root$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png
        [ -f "$icon" ] || fail "no ${size} px icon"
        got=$(png_size "$icon")
        [ "$got" = "${size}x${size}" ] || fail "the ${size} px icon is $got"
    done

    svg=$root$prefix/share/icons/hicolor/scalable/apps/$app.svg
    [ -f "$svg" ] || fail "no scalable icon"
    grep -q '<svg width="32" height="32"' "$svg" || fail "the scalable icon is not 32 x 32 units"

    metainfo=$root$prefix/share/metainfo/$app.metainfo.xml
    [ -f "$metainfo" ] || fail "no AppStream metadata"
    grep -q "<id>$app</id>" "$metainfo" || fail "the metadata has another id"
    grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$metainfo" ||
        fail "the metadata does not launch the menu entry"
    grep -q '<release version="1.1"' "$metainfo" || fail "the metadata has no release 1.1"
    out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"

    man=$root$prefix/share/man/man6/panoly.6.gz
    [ -f "$man" ] || fail "no manual page"
    gzip -t "$man" || fail "the manual page is not a valid gzip file"
    page=$(gzip -dc "$man")
    for word in '^\.TH PANOLY 6' 'Space' 'F2' '^\.SH KEYS'; do
        printf '%s\n' "$page" | grep -q "$word" || fail "the manual page lacks '$word'"
    done
}

# Every file and folder of the build tree with its time and size. Left out:
# the tests' own folders (other tests write there meanwhile) and CMake's
# record of the last install, which cmake --install always writes (and so
# the time of the build folder itself).
build_tree() {
    find "$build" -mindepth 1 \( -path "$build/tests" -o -path "$build/Testing" \) -prune -o \
        ! -name 'install_manifest*.txt' -printf '%P %T@ %s\n' | sort
}

rm -rf "$scratch"
mkdir -p "$scratch"
build_tree >"$scratch/before"
DESTDIR=$scratch/usr-tree cmake --install "$build" --prefix /usr >/dev/null
check_tree "$scratch/usr-tree" /usr
DESTDIR=$scratch/opt-tree cmake --install "$build" --prefix /opt/panoly >/dev/null
check_tree "$scratch/opt-tree" /opt/panoly
[ ! -e "$scratch/opt-tree/usr" ] || fail "an install under /opt/panoly wrote outside its prefix"
build_tree >"$scratch/after"
changes=$(diff "$scratch/before" "$scratch/after") || fail "installing wrote into the build tree: $changes"
rm -rf "$scratch"
echo "install tree under /usr and /opt/panoly: ok"
