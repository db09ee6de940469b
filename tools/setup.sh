#!/bin/sh
# Installs from Debian's packages whatever building, running and testing
# Panoly needs and is not there yet; does nothing when all is there.
set -eu

PACKAGES="
build-essential
cmake
qt6-base-dev
qt6-base-private-dev
qt6-svg-dev
libgl-dev
libgtest-dev
libgmock-dev
libbenchmark-dev
fonts-liberation
fonts-liberation2
fontconfig
xvfb
xauth
xdotool
weston
qt6-wayland
qt6-gtk-platformtheme
desktop-file-utils
appstream
dpkg-dev
file
lintian
man-db
groff-base
"

missing=""
for pkg in $PACKAGES; do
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
echo "Installing:$missing"
$SUDO apt-get update -qq
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
