#!/bin/sh
# The names of the packages that debian/control's Build-Depends list, one a
# line, without versions, architectures or build profiles, and the first of
# any alternatives; debhelper-compat is debhelper's package.
#   tools/build-depends.sh [CONTROL-FILE]
set -eu
control=${1:-$(dirname "$0")/../debian/control}
awk '/^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, ""); print; next }
     on && /^[ \t]/ { print; next }
     { on = 0 }' "$control" |
    tr ',' '\n' | sed 's/\[[^]]*\]//g; s/([^)]*)//g; s/<[^>]*>//g; s/|.*//; s/:[a-z]*//' |
    tr -d ' \t' | grep . | sed 's/^debhelper-compat$/debhelper/'
