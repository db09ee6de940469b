#!/bin/sh
# Builds the Debian source and binary packages as `make package` does
# (tools/build-package.sh: dpkg-buildpackage on the release tarball with
# debian/ added), but of the checkout as it stands, committed or not
# (--worktree), into a scratch folder and checks them: the source package's
# format and its two tarballs; that the build compiled the game alone and
# drew the pictures it compiled in and the icons it installed, the same as
# the committed ones (pictures_match: a step of rounding aside); the
# package's name, control fields and file list; the program stripped, with
# its build id, its symbols in panoly-dbgsym where gdb finds them; its
# hardening; lintian --pedantic on the .changes (the .dsc, both packages)
# with no error and no warning (and no lintian is a failure); and that the
# build read no file of a package that debian/control's Build-Depends do not
# bring. The scratch folder stays for the reproducible package check, which
# builds a second time and compares.
#   check_package.sh <source dir> <scratch dir> <pictures_match program>
set -eu
source=$(cd "$1" && pwd)
scratch=$2
pictures_match=$3
. "$(dirname "$0")/package_check_common.sh"
# The check is lintian's verdict among others: without lintian it fails,
# before building anything.
command -v lintian >/dev/null 2>&1 || fail "lintian is not installed (tools/setup.sh test-package installs it)"

rm -rf "$scratch"
mkdir -p "$scratch"
scratch=$(cd "$scratch" && pwd)
build_package "$source" "$scratch"
arch=$(dpkg --print-architecture)
version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
upstream=${version%-*}
deb=$scratch/panoly_${version}_$arch.deb
[ -f "$deb" ] || fail "no $(basename "$deb"); the build made: $(ls "$scratch")"

# The upstream release tarball, without debian/, and the Debian tarball,
# with debian/ alone and no patch: the package changes nothing upstream.
dsc=$scratch/panoly_$version.dsc
[ "$(sed -n 's/^Format: //p' "$dsc")" = "3.0 (quilt)" ] || fail "$(basename "$dsc") is not of format 3.0 (quilt)"
orig=$scratch/panoly_$upstream.orig.tar.xz
debian_tar=$scratch/panoly_$version.debian.tar.xz
for tarball in "$orig" "$debian_tar"; do
    grep -q " $(basename "$tarball")\$" "$dsc" || fail "$(basename "$dsc") does not list $(basename "$tarball")"
done
tar -tJf "$orig" | grep -q "^panoly-$upstream/CMakeLists.txt\$" || fail "$(basename "$orig") holds no panoly-$upstream/CMakeLists.txt"
if tar -tJf "$orig" | grep "^panoly-$upstream/debian/"; then
    fail "the upstream tarball carries debian/"
fi
if tar -tJf "$debian_tar" | grep -v '^debian/'; then
    fail "the Debian tarball carries more than debian/"
fi
if tar -tJf "$debian_tar" | grep '^debian/patches/'; then
    fail "the package patches the upstream sources"
fi

# The build compiled the game alone: no developer tool, test or benchmark.
objdir=$(ls -d "$scratch/panoly-$upstream"/obj-* | head -n 1)
for folder in tools tests bench; do
    [ ! -e "$objdir/$folder" ] || fail "the package build built $folder/: $(ls "$objdir/$folder")"
done
if find "$objdir" -type f \( -name 'panoly-sim' -o -name 'panoly-shot' -o -name 'test_*' -o -name 'bench_*' \) | grep .; then
    fail "the package build compiled more than the game"
fi
# It drew the pictures and the icons, compiled in the pictures it drew and
# installed the icons it drew; they are the committed ones, byte for byte,
# so the committed pictures are those the drawing code makes.
drawn=$objdir/assets
[ -f "$drawn/pictures/board.jpg" ] && [ -d "$drawn/icons/hicolor" ] || fail "the package build drew no pictures in $drawn"
qrc_files=$(sed -n 's:.*<file alias="[^"]*">\(.*\)</file>.*:\1:p' "$drawn/.rcc/pictures.qrc")
[ -n "$qrc_files" ] || fail "no picture listed in $drawn/.rcc/pictures.qrc"
if printf '%s\n' "$qrc_files" | grep -v "^$drawn/pictures/"; then
    fail "the program compiles in pictures it did not draw"
fi
"$pictures_match" "$source/assets/pictures" "$drawn/pictures" ||
    fail "the pictures drawn differ from the committed ones (make pictures redraws them)"
"$pictures_match" "$source/assets/icons" "$drawn/icons" ||
    fail "the icons drawn differ from the committed ones (make pictures redraws them)"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = panoly ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), not $version"
[ "$(field Section)" = games ] || fail "section $(field Section)"
[ -n "$(field Description)" ] || fail "no description"
depends=$(field Depends)
for dep in fonts-liberation libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
    printf '%s\n' "$depends" | grep -q "$dep" || fail "Depends lacks $dep: $depends"
done
# The game runs natively on a Wayland desktop with Qt's Wayland plugin.
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends is '$(field Recommends)', not qt6-wayland"

# One maintainer: debian/control's, named alike by the changelog's last entry
# and the copyright's upstream contact.
maintainer=$(field Maintainer)
changed_by=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Maintainer)
contact=$(sed -n 's/^Upstream-Contact: //p' "$source/debian/copyright")
[ "$changed_by" = "$maintainer" ] && [ "$contact" = "$maintainer" ] ||
    fail "maintainers differ: control '$maintainer', changelog '$changed_by', copyright '$contact'"

files=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for path in ./usr/games/panoly \
    ./usr/share/applications/cz.panoly.Panoly.desktop \
    ./usr/share/metainfo/cz.panoly.Panoly.metainfo.xml \
    ./usr/share/man/man6/panoly.6.gz \
    ./usr/share/man/cs/man6/panoly.6.gz \
    ./usr/share/doc/panoly/copyright \
    ./usr/share/doc/panoly/changelog.Debian.gz \
    ./usr/share/doc/panoly/changelog.gz \
    ./usr/share/icons/hicolor/16x16/apps/cz.panoly.Panoly.png \
    ./usr/share/icons/hicolor/512x512/apps/cz.panoly.Panoly.png; do
    printf '%s\n' "$files" | grep -qx "$path" || fail "the package lacks $path"
done
# The upstream changelog is NEWS, its newest release this version.
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/panoly/changelog.gz | gzip -dc | head -n 1 |
    grep -q "^Panoly $upstream (" || fail "the package's changelog.gz is not NEWS of release $upstream"
# The menu entry starts the installed program, not one in a staging folder.
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/applications/cz.panoly.Panoly.desktop |
    grep -qx 'Exec=/usr/games/panoly' || fail "the menu entry does not start /usr/games/panoly"
# Nothing of the developer tools or tests goes into the package.
if printf '%s\n' "$files" | grep -E 'panoly-(sim|shot|draw)|test_|/include/|\.a$'; then
    fail "the package carries build-only files"
fi

# The program ships stripped, its .comment (the compiler's version) too; its
# symbols are in panoly-dbgsym, compressed, where a debugger finds them
# through the program's build id.
dbgsym=$scratch/panoly-dbgsym_${version}_$arch.deb
[ -f "$dbgsym" ] || fail "no $(basename "$dbgsym"); the build made: $(ls "$scratch")"
[ "$(dpkg-deb -f "$dbgsym" Package)" = panoly-dbgsym ] || fail "debug package named $(dpkg-deb -f "$dbgsym" Package)"
[ "$(dpkg-deb -f "$dbgsym" Depends)" = "panoly (= $version)" ] ||
    fail "the debug package depends on '$(dpkg-deb -f "$dbgsym" Depends)'"
root=$scratch/root
dpkg-deb -x "$deb" "$root"
dpkg-deb -x "$dbgsym" "$root"
diff -r "$drawn/icons/hicolor" "$root/usr/share/icons/hicolor" || fail "the package's icons are not those the build drew"
program=$root/usr/games/panoly
if readelf -S "$program" | grep -E '\.symtab|\.debug_|\.comment'; then
    fail "the packaged program is not stripped"
fi
build_id=$(readelf -n "$program" | sed -n 's/^ *Build ID: *//p')
[ -n "$build_id" ] || fail "the packaged program has no build id"
debug_file=$root/usr/lib/debug/.build-id/$(printf '%s' "$build_id" | cut -c1-2)/$(printf '%s' "$build_id" | cut -c3-).debug
[ -f "$debug_file" ] || fail "panoly-dbgsym has no $(basename "$debug_file") for build id $build_id"
# readelf -S -W: a compressed section carries the flag C.
readelf -S -W "$debug_file" 2>/dev/null | grep -E ' \.debug_info .* [A-Z]*C[A-Z]* ' >/dev/null ||
    fail "the debug sections are not compressed: $(readelf -S -W "$debug_file" 2>/dev/null | grep debug_info)"
if command -v gdb >/dev/null 2>&1; then
    found=$(gdb -nx -batch -iex "set debug-file-directory $root/usr/lib/debug" -ex "info line main" "$program" 2>&1)
    printf '%s\n' "$found" | grep -q 'main\.cpp' || fail "gdb does not find main's source line: $found"
else
    echo "note: gdb is not installed; finding the symbols by build id is left out"
fi
# The hardening, all of it from dpkg-buildflags.
sh "$(dirname "$0")/check_hardening.sh" "$program" "$debug_file" || [ $? -eq 77 ] ||
    fail "the packaged program lacks hardening"

check_build_depends "$scratch/panoly-$upstream"

# lintian warns on stderr when run as root, which is no tag. Debian 12's
# lintian ends with 2 both when a tag of --fail-on is found and when it
# cannot check at all, so the tags it printed tell the two apart; either
# fails the check. Every informational tag that stays is explained in the
# README's packaging section.
status=0
lintian --pedantic --fail-on error,warning --tag-display-limit 0 \
    "$scratch/panoly_${version}_$arch.changes" >"$scratch/lintian.txt" 2>"$scratch/lintian.err" || status=$?
cat "$scratch/lintian.txt"
if [ $status -ne 0 ]; then
    grep -q '^[EW]: ' "$scratch/lintian.txt" && fail "lintian reports errors or warnings"
    cat "$scratch/lintian.err" >&2
    fail "lintian failed to run (status $status)"
fi
rm -rf "$root"
echo "$(basename "$deb"), $(basename "$dbgsym"), $(basename "$dsc"): ok"
