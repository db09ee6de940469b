#!/bin/sh
# Installs from Debian's packages what the given commands need and is not
# there yet, after saying what it installs and why; does nothing when all is
# there. Nothing else installs anything: a plain cmake configure or build
# only reports what it misses.
#   tools/setup.sh [build] [test] [package] [bench] [pictures]
#   build     compiling and running the game: compiler, CMake, Qt base, fonts
#   test      the tests: GoogleTest, Google Benchmark (the benchmarks' command
#             lines are tested), Xvfb, weston, Qt's Wayland and GTK platform
#             plugins, and the tools the install and package checks run
#   package   the Debian package: dpkg-dev (dpkg-shlibdeps) and file
#   bench     the benchmarks: Google Benchmark, Xvfb and xdotool
#   pictures  the program that draws the pictures: Qt SVG
set -eu

build="
build-essential
cmake
qt6-base-dev
libgl-dev
fonts-liberation
fonts-liberation2
fontconfig
"
test="
qt6-base-private-dev
libgtest-dev
libgmock-dev
libbenchmark-dev
xvfb
xauth
weston
qt6-wayland
qt6-gtk-platformtheme
desktop-file-utils
appstream
man-db
groff-base
lintian
devscripts
gdb
"
package="
dpkg-dev
file
"
# The tests build the package too.
test="$test $package"
bench="
libbenchmark-dev
xvfb
xauth
xdotool
"
pictures="
qt6-svg-dev
"

[ $# -gt 0 ] || set -- build
wanted=""
for group in "$@"; do
    case $group in
    build) wanted="$wanted $build" ;;
    test) wanted="$wanted $test" ;;
    package) wanted="$wanted $package" ;;
    bench) wanted="$wanted $bench" ;;
    pictures) wanted="$wanted $pictures" ;;
    *)
        echo "setup.sh: unknown group '$group' (build, test, package, bench or pictures)" >&2
        exit 2
        ;;
    esac
done

missing=""
for pkg in $wanted; do
    case " $missing " in *" $pkg "*) continue ;; esac
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $pkg"
    fi
done

if [ -z "$missing" ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi
echo "Panoly's $* needs these Debian packages, which are not installed:$missing"
echo "Installing them with ${SUDO:+sudo }apt-get install --no-install-recommends."
$SUDO apt-get update -qq
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
