#!/bin/sh
# Builds the Debian package with CPack into a scratch directory and checks its
# name, control fields, file list and, when lintian is there, that lintian
# finds no error.
#   check_package.sh <build dir> <scratch dir>
set -eu
build=$1
scratch=$2
if ! command -v dpkg-deb >/dev/null 2>&1 || ! command -v dpkg-shlibdeps >/dev/null 2>&1; then
    echo "SKIPPED: dpkg-deb or dpkg-shlibdeps is not installed (tools/setup.sh installs dpkg-dev)"
    exit 77
fi

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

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

if command -v lintian >/dev/null 2>&1; then
    # lintian warns when run as root; only its tags count.
    tags=$(lintian --no-tag-display-limit "$deb" 2>/dev/null || true)
    printf '%s\n' "$tags"
    if printf '%s\n' "$tags" | grep -q '^E:'; then
        fail "lintian reports errors"
    fi
else
    echo "note: lintian is not installed; its check is left out"
fi
rm -rf "$scratch"
echo "$(basename "$deb"): ok"
