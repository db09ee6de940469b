#!/bin/sh
# The flags a distribution passes (CXXFLAGS, LDFLAGS) reach the build after
# the project's hardening flags, so they win: a configure of the sources in a
# scratch folder with flags that undo the hardening, read back from the
# program's compile and link lines.
#   check_caller_flags_win.sh <source dir> <scratch dir>
set -eu
source=$1
scratch=$2
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
rm -rf "$scratch"
CXXFLAGS="-fno-stack-protector -U_FORTIFY_SOURCE" LDFLAGS="-Wl,-z,lazy" \
    cmake -S "$source" -B "$scratch" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    >"$scratch.log" 2>&1 || { cat "$scratch.log"; fail "the sources do not configure"; }
flags=$(cat "$scratch/ui/main/CMakeFiles/panoly.dir/flags.make")
link=$(cat "$scratch/ui/main/CMakeFiles/panoly.dir/link.txt")
rm -rf "$scratch" "$scratch.log"

after() { # after TEXT FIRST SECOND: SECOND comes after FIRST in TEXT
    case $1 in *"$2"*"$3"*) return 0 ;; *) return 1 ;; esac
}
after "$flags" -fstack-protector-strong -fno-stack-protector || fail "the caller's -fno-stack-protector does not come last: $flags"
case $flags in *-D_FORTIFY_SOURCE*) fail "a _FORTIFY_SOURCE of the project's overrides the caller's: $flags" ;; esac
after "$link" "-z,now" "-z,lazy" || fail "the caller's LDFLAGS do not come last: $link"
echo "the caller's CXXFLAGS and LDFLAGS come after the project's"
