#!/bin/sh
# Checks that an executable carries the hardening Debian's packages promise.
# Debian's hardening-check reads the program itself: position-independent,
# stack protector, read-only relocations bound at start-up. The compiler's
# record of every compile unit (DW_AT_producer in the debug information, the
# program's own or its debug file's) shows the rest: optimisation, which
# _FORTIFY_SOURCE needs, stack clash protection and, on x86, control-flow
# protection. hardening-check's own control-flow item needs a marker that
# Debian 12's startup files (Scrt1.o, crti.o) do not carry, so no program
# linked there has it; its fortify item needs a libc call whose destination
# has a size the compiler knows, which Panoly does not make (test_hardening
# shows fortified calls abort in this build).
#   check_hardening.sh ELF [DEBUG-FILE]
set -u
if ! command -v hardening-check >/dev/null 2>&1; then
    echo "SKIPPED: hardening-check is not installed (devscripts; tools/setup.sh test installs it)"
    exit 77
fi
if [ $# -lt 1 ]; then
    echo "usage: check_hardening.sh ELF [DEBUG-FILE]" >&2
    exit 2
fi
elf=$1
debug=${2:-$1}
status=0
hardening-check --nofortify --nocfprotection "$elf" || status=1

producers=$(readelf --debug-dump=info "$debug" 2>/dev/null | sed -n 's/.*DW_AT_producer.*: GNU C[^ ]* [^ ]* //p' | sort -u)
if [ -z "$producers" ]; then
    echo "FAIL: $debug has no compiler record (DW_AT_producer)"
    exit 1
fi
need="-fstack-protector-strong -fstack-clash-protection -O"
case $(uname -m) in x86_64 | i?86) need="$need -fcf-protection" ;; esac
for flag in $need; do
    missing=$(printf '%s\n' "$producers" | grep -v -e " $flag" | head -3)
    if [ -n "$missing" ]; then
        echo "FAIL: compile units built without $flag: $missing"
        status=1
    else
        echo " $flag: every compile unit"
    fi
done
exit $status
