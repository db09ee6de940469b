#!/bin/sh
# Checks that an executable carries the hardening Debian's packages promise.
# Debian's hardening-check reads the program itself: position-independent,
# stack protector, read-only relocations bound at start-up. The compiler's
# record of every compile unit (DW_AT_producer in the debug information, the
# program's own or its debug file's) shows the rest: optimisation, which
# _FORTIFY_SOURCE needs, stack clash protection and, on x86, control-flow
# protection. A build without debug information has no such record; for it
# the flags every unit compiles with are given instead (--flags).
# hardening-check's own control-flow item needs a marker that Debian 12's
# startup files (Scrt1.o, crti.o) do not carry, so no program linked there
# has it; its fortify item needs a libc call whose destination has a size
# the compiler knows, which Panoly does not make (test_hardening shows
# fortified calls abort in this build).
#   check_hardening.sh ELF [DEBUG-FILE]
#   check_hardening.sh ELF --flags "COMPILER FLAGS"
set -u
if ! command -v hardening-check >/dev/null 2>&1; then
    echo "SKIPPED: hardening-check is not installed (devscripts; tools/setup.sh test installs it)"
    exit 77
fi
if [ $# -lt 1 ]; then
    echo "usage: check_hardening.sh ELF [DEBUG-FILE | --flags FLAGS]" >&2
    exit 2
fi
elf=$1
debug=$elf
flags=
case ${2:-} in
--flags) flags=${3:-} ;;
?*) debug=$2 ;;
esac
status=0
hardening-check --nofortify --nocfprotection "$elf" || status=1

# One line of flags for each compile unit.
units=$(readelf --debug-dump=info "$debug" 2>/dev/null | sed -n 's/.*DW_AT_producer.*: GNU C[^ ]* [^ ]* //p' | sort -u)
if [ -z "$units" ]; then
    if [ -z "$flags" ]; then
        echo "FAIL: $debug has no compiler record (DW_AT_producer) and no --flags were given"
        exit 1
    fi
    echo "note: $debug has no compiler record; checking the flags given"
    units=$flags
fi
need="-fstack-protector-strong -fstack-clash-protection"
case $(uname -m) in x86_64 | i?86) need="$need -fcf-protection" ;; esac
for flag in $need; do
    missing=$(printf '%s\n' "$units" | grep -v -e " $flag" -e "^$flag" | head -3)
    if [ -n "$missing" ]; then
        echo "FAIL: compile units built without $flag: $missing"
        status=1
    else
        echo " $flag: every compile unit"
    fi
done
# Optimised: the last -O of each unit, the one that counts, is not -O0.
unoptimised=$(printf '%s\n' "$units" | awk '{
        level = "-O0"
        for (i = 1; i <= NF; i++) if ($i ~ /^-O/) level = $i
        if (level == "-O0") print
    }' | head -3)
if [ -n "$unoptimised" ]; then
    echo "FAIL: compile units built without optimisation: $unoptimised"
    status=1
else
    echo " -O: every compile unit optimised"
fi
exit $status
