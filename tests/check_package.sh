#!/bin/sh
# Builds the Debian package with CPack into a scratch directory and checks its
# name, control fields and file list, its debug symbols' package, the
# packaged program's hardening and, when lintian is there, that lintian
# --pedantic finds no error and no warning.
#   check_package.sh <build dir> <scratch dir>
set -eu
build=$1
scratch=$2
. "$(dirname "$0")/package_check_common.sh"

rm -rf "$scratch"
mkdir -p "$scratch"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; fail "cpack failed"; }
deb=$scratch/panoly_1.1-1_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"); cpack made: $(ls "$scratch")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = panoly ] || fail "package name $(field Package)"
[ "$(field Version)" = 1.1-1 ] || fail "version $(field Version)"
[ "$(field Section)" = games ] || fail "section $(field Section)"
[ -n "$(field Description)" ] || fail "no description"
depends=$(field Depends)
for dep in fonts-liberation libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
    printf '%s\n' "$depends" | grep -q "$dep" || fail "Depends lacks $dep: $depends"
done
# The game runs natively on a Wayland desktop with Qt's Wayland plugin.
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends is '$(field Recommends)', not qt6-wayland"

files=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for path in ./usr/games/panoly \
    ./usr/share/applications/cz.panoly.Panoly.desktop \
    ./usr/share/metainfo/cz.panoly.Panoly.metainfo.xml \
    ./usr/share/man/man6/panoly.6.gz \
    ./usr/share/man/cs/man6/panoly.6.gz \
    ./usr/share/doc/panoly/copyright \
    ./usr/share/doc/panoly/changelog.Debian.gz \
    ./usr/share/icons/hicolor/16x16/apps/cz.panoly.Panoly.png \
    ./usr/share/icons/hicolor/512x512/apps/cz.panoly.Panoly.png; do
    printf '%s\n' "$files" | grep -qx "$path" || fail "the package lacks $path"
done
# The menu entry starts the packaged program, not one in cpack's staging folder.
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/applications/cz.panoly.Panoly.desktop |
    grep -qx 'Exec=/usr/games/panoly' || fail "the menu entry does not start /usr/games/panoly"
# Nothing of the developer tools or tests goes into the package.
if printf '%s\n' "$files" | grep -E 'panoly-(sim|shot|draw)|test_|/include/|\.a$'; then
    fail "the package carries build-only files"
fi

# The program ships stripped; its symbols are in panoly-dbgsym, where a
# debugger finds them through the program's build id.
dbgsym=$scratch/panoly-dbgsym_1.1-1_$(dpkg --print-architecture).ddeb
[ -f "$dbgsym" ] || fail "no $(basename "$dbgsym"); cpack made: $(ls "$scratch")"
[ "$(dpkg-deb -f "$dbgsym" Package)" = panoly-dbgsym ] || fail "debug package named $(dpkg-deb -f "$dbgsym" Package)"
[ "$(dpkg-deb -f "$dbgsym" Depends)" = "panoly (= 1.1-1)" ] ||
    fail "the debug package depends on '$(dpkg-deb -f "$dbgsym" Depends)'"
root=$scratch/root
dpkg-deb -x "$deb" "$root"
dpkg-deb -x "$dbgsym" "$root"
program=$root/usr/games/panoly
if readelf -S "$program" | grep -qE '\.symtab|\.debug_info'; then
    fail "the packaged program is not stripped"
fi
build_id=$(readelf -n "$program" | sed -n 's/^ *Build ID: *//p')
[ -n "$build_id" ] || fail "the packaged program has no build id"
debug_file=$root/usr/lib/debug/.build-id/$(printf '%s' "$build_id" | cut -c1-2)/$(printf '%s' "$build_id" | cut -c3-).debug
[ -f "$debug_file" ] || fail "panoly-dbgsym has no $(basename "$debug_file") for build id $build_id"
if command -v gdb >/dev/null 2>&1; then
    found=$(gdb -nx -batch -iex "set debug-file-directory $root/usr/lib/debug" -ex "info line main" "$program" 2>&1)
    printf '%s\n' "$found" | grep -q 'main\.cpp' || fail "gdb does not find main's source line: $found"
else
    echo "note: gdb is not installed; finding the symbols by build id is left out"
fi
# A sanitized build links the sanitizers' own runtime, built without the
# hardening flags; it is never shipped, so its hardening is not checked.
if [ -z "${PANOLY_SANITIZED_BUILD:-}" ]; then
    sh "$(dirname "$0")/check_hardening.sh" "$program" "$debug_file" || [ $? -eq 77 ] ||
        fail "the packaged program lacks hardening"
fi

if command -v lintian >/dev/null 2>&1; then
    # lintian warns when run as root; only its tags count. Every tag that
    # stays is explained in the README's packaging section.
    tags=$(lintian --pedantic --no-tag-display-limit "$deb" 2>/dev/null || true)
    printf '%s\n' "$tags"
    if printf '%s\n' "$tags" | grep -qE '^(E|W):'; then
        fail "lintian reports errors or warnings"
    fi
else
    echo "note: lintian is not installed; its check is left out"
fi
rm -rf "$scratch"
echo "$(basename "$deb"): ok"
