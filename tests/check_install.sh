#!/bin/sh
# Installs the build into a scratch DESTDIR and checks the tree a desktop
# expects: the program, the menu entry, every icon at its size, the AppStream
# metadata and the manual pages, English and Czech; the validators must accept
# the files and man must render both pages.
# Installing must write nothing into the build tree: an install as root
# would leave files there that its owner's next build could not replace.
#   check_install.sh <build dir> <scratch dir>
set -eu
build=$1
scratch=$2
for tool in desktop-file-validate appstreamcli man; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIPPED: $tool is not installed (tools/setup.sh installs it)"
        exit 77
    fi
done

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The tags of a manual page's key list (the lines after each .TP of its KEYS
# section), the Czech name of the one key with a name made English, so both
# pages' lists compare equal when they list the same keys.
key_tags() {
    gzip -dc "$1" |
        awk '/^\.SH (KEYS|KLÁVESY)$/ { keys = 1; next }
             /^\.SH/ { keys = 0 }
             keys && previous == ".TP" { print }
             { previous = $0 }' |
        sed 's/Mezerník/Space/g'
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

    # The Czech page, found by man under a Czech locale (-L stands in for
    # LANG=cs_CZ.UTF-8, which needs that locale generated), the English one
    # for every other.
    cs_man=$root$prefix/share/man/cs/man6/panoly.6.gz
    [ -f "$cs_man" ] || fail "no Czech manual page"
    gzip -t "$cs_man" || fail "the Czech manual page is not a valid gzip file"
    mandir=$root$prefix/share/man
    export LC_ALL=C.UTF-8 MANWIDTH=80
    MANPATH=$mandir man -L cs panoly 2>/dev/null | grep -q "závodní hra s kostkou" ||
        fail "man -L cs does not show the Czech page"
    MANPATH=$mandir man panoly 2>/dev/null | grep -q "dice race game" ||
        fail "man without a Czech locale does not show the English page"
    # Both render without a warning from groff, the Czech letters as letters.
    for page_file in "$man" "$cs_man"; do
        warnings=$(man --warnings -l "$page_file" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "groff warns on $page_file: $warnings"
    done
    # On one line with single spaces: justified lines break and pad anywhere.
    shown=$(man -l "$cs_man" | tr -s ' \n' '  ')
    for text in 'KLÁVESY' 'Hra → Nová hra' 'Mezerník, Enter' '+, ě, š, č' 'Zopakuje poslední oznámení'; do
        printf '%s\n' "$shown" | grep -qF "$text" || fail "the rendered Czech page lacks '$text'"
    done
    unset LC_ALL MANWIDTH

    # Both list the same keys, in the same order.
    en_keys=$(key_tags "$man")
    cs_keys=$(key_tags "$cs_man")
    [ -n "$en_keys" ] || fail "the manual page lists no keys"
    [ "$en_keys" = "$cs_keys" ] ||
        fail "the manual pages list different keys: English: $(printf '%s' "$en_keys" | tr '\n' '|');" \
            "Czech: $(printf '%s' "$cs_keys" | tr '\n' '|')"
    for key in F2 Shift+Tab Enter Space ' 4$' '^\.B S$' '^\.B O$'; do
        printf '%s\n' "$en_keys" | grep -q -- "$key" || fail "the manual pages do not list the key $key"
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
