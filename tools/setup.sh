#!/bin/sh
# Installs from Debian's packages what the given commands need and is not
# there yet, after saying what it installs and why; does nothing when all is
# there. Nothing else installs anything: a plain cmake configure or build
# only reports what it misses.
#   tools/setup.sh [build] [test] [test-package] [package] [bench] [pictures] [clean-room] [reprotest]
#   build       compiling and running the game: compiler, CMake, Qt base, fonts
#   test        the tests: GoogleTest, Google Benchmark (the benchmarks' command
#               lines are tested), Xvfb with openbox and xprop, xset and
#               xdotool (a key held down on a real X server), weston,
#               sway (a compositor that draws the window's frame itself),
#               Orca with the accessibility bus (what the screen reader says),
#               Qt's Wayland and GTK platform plugins, the install
#               check's validators, and hardening-check
#   test-package  the package checks: lintian, gdb and what the package
#               needs
#   package     the Debian package: debhelper, dpkg-dev and the build
#               dependencies debian/control names
#   bench       the benchmarks: Google Benchmark, Xvfb and xdotool
#   pictures    the program that draws the pictures: Qt SVG
#   clean-room  tools/clean-room.sh: sbuild, mmdebstrap, autopkgtest,
#               uidmap (the ids its unshared builds run as), piuparts and
#               lintian (its verdict on the packages built there)
#   reprotest   tools/reprotest.sh: reprotest with what its variations
#               need (disorderfs for the file order, faketime for the time,
#               locales-all for the locale, sudo for the user) and
#               diffoscope-minimal for its report
# At a terminal it asks before it installs; without one (CI) it installs
# without asking. PANOLY_SETUP=yes installs without asking, PANOLY_SETUP=no
# installs nothing and only says what is missing.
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
openbox
x11-utils
x11-xserver-utils
xdotool
weston
sway
orca
at-spi2-core
dbus
qt6-wayland
qt6-gtk-platformtheme
desktop-file-utils
appstream
man-db
groff-base
devscripts
"
# The build dependencies come from debian/control, their one list.
package="
dpkg-dev
$(sh "$(dirname "$0")/build-depends.sh")
"
# The package checks build the package too.
test_package="
lintian
gdb
$package
"
bench="
libbenchmark-dev
xvfb
xauth
xdotool
"
pictures="
qt6-svg-dev
"
clean_room="
sbuild
mmdebstrap
autopkgtest
uidmap
piuparts
lintian
"
reprotest="
reprotest
disorderfs
faketime
locales-all
sudo
diffoscope-minimal
"

[ $# -gt 0 ] || set -- build
wanted=""
for group in "$@"; do
    case $group in
    build) wanted="$wanted $build" ;;
    test) wanted="$wanted $test" ;;
    test-package) wanted="$wanted $test_package" ;;
    package) wanted="$wanted $package" ;;
    bench) wanted="$wanted $bench" ;;
    pictures) wanted="$wanted $pictures" ;;
    clean-room) wanted="$wanted $clean_room" ;;
    reprotest) wanted="$wanted $reprotest" ;;
    *)
        echo "setup.sh: unknown group '$group' (build, test, test-package, package, bench, pictures, clean-room or reprotest)" >&2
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
case ${PANOLY_SETUP:-ask} in
no)
    echo "PANOLY_SETUP=no: installing nothing."
    exit 0
    ;;
yes) ;;
ask)
    if [ -t 0 ]; then
        printf 'Install them with %sapt-get install --no-install-recommends? [Y/n] ' "${SUDO:+sudo }"
        read -r answer || answer=n
        case $answer in
        "" | [Yy]*) ;;
        *)
            echo "Nothing installed. PANOLY_SETUP=no goes on without them." >&2
            exit 1
            ;;
        esac
    fi
    ;;
*)
    echo "setup.sh: PANOLY_SETUP is '$PANOLY_SETUP'; it is ask, yes or no" >&2
    exit 2
    ;;
esac
echo "Installing them with ${SUDO:+sudo }apt-get install --no-install-recommends."
$SUDO apt-get update -qq
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
