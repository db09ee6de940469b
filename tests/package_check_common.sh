# Sourced by the checks that build the Debian package: they need dpkg's own
# tools, skip where those are missing, and end on the first failure.
if ! command -v dpkg-deb >/dev/null 2>&1 || ! command -v dpkg-shlibdeps >/dev/null 2>&1; then
    echo "SKIPPED: dpkg-deb or dpkg-shlibdeps is not installed (tools/setup.sh installs dpkg-dev)"
    exit 77
fi

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
