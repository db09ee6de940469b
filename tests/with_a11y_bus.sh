#!/bin/sh
# Runs a command in a D-Bus session of its own with the accessibility bus
# running and Qt's accessibility on, as on a desktop where a screen reader
# may listen: Qt then hands every key to the bus first and the program gets
# copies of them afterwards.
#   with_a11y_bus.sh COMMAND [ARG...]
# Ends with status 77 (a skip to ctest) when the accessibility bus is not
# installed; tools/setup.sh installs it.
set -u
for tool in dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIPPED: $tool is not installed (tools/setup.sh installs it)"
        exit 77
    fi
done
if [ "${PANOLY_IN_A11Y_SESSION:-}" != 1 ]; then
    PANOLY_IN_A11Y_SESSION=1 exec dbus-run-session -- sh "$0" "$@"
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
trap 'kill $bus 2>/dev/null' EXIT
sleep 1
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
