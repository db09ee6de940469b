# Sourced by the checks that build the Debian package: they need dpkg's own
# tools, skip where those are missing, and end on the first failure.
for tool in dpkg-deb dpkg-shlibdeps dpkg-buildpackage dh; do
    command -v "$tool" >/dev/null 2>&1 ||
        { echo "SKIPPED: $tool is not installed (tools/setup.sh package installs it)"; exit 77; }
done

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# build_package SOURCE OUT: the packages of SOURCE, as `make package` builds
# them but of the checkout as it stands, committed or not, in OUT; the log
# shown only when the build fails.
build_package() {
    DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=2} \
        sh "$1/tools/build-package.sh" --worktree "$2" >"$2/build.log" 2>&1 ||
        { tail -60 "$2/build.log"; fail "dpkg-buildpackage failed on $1 (log: $2/build.log)"; }
}

# check_build_depends TREE: the package build in TREE (a dpkg-buildpackage
# tree, with its CMake build folder) read no file of a package that
# debian/control's Build-Depends, build-essential or an essential package do
# not bring, directly or through their own dependencies. What it read: every
# file the compiler's dependency records list, every CMake file the
# configure read, the libraries the link names. What an optional lookup
# found and the build left unused (CMake's cache holds such finds, as Qt's
# of pkg-config or EGL) is no dependency. Files of no package (made at run
# time) are passed over. The clean-room build (tools/clean-room.sh build) is
# the whole check; this one is quick.
check_build_depends() {
    tree=$1
    objdir=$(ls -d "$tree"/obj-* | head -n 1)
    [ -d "$objdir" ] || fail "no CMake build folder in $tree"

    roots=$(sh "$tree/tools/build-depends.sh" "$tree/debian/control")
    essential=$(dpkg-query -W -f '${Package} ${Essential}\n' | awk '$2 == "yes" { print $1 }')
    # shellcheck disable=SC2086
    apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
        --no-breaks --no-replaces --no-enhances build-essential $roots $essential |
        grep -v '^ ' | sed 's/:.*//' | sort -u >"$tree/closure.txt"

    {
        find "$objdir" -name '*.d' -exec cat {} +
        find "$objdir" -name link.txt -exec cat {} +
        cat "$objdir/CMakeFiles/Makefile.cmake"
    } | tr ' "\\:;' '\n\n\n\n\n' | grep -E '^/(usr|lib|lib64|bin|sbin|etc)/' | sort -u |
        while read -r path; do
            [ -f "$path" ] || continue
            printf '%s\n' "$path"
            # Debian 12's files live under /usr, some registered by their old
            # /lib or /bin name; symbolic links are owned where they point.
            real=$(realpath "$path")
            printf '%s\n' "$real"
            case $real in
            /usr/lib/* | /usr/bin/* | /usr/sbin/*) printf '%s\n' "${real#/usr}" ;;
            /lib/* | /bin/* | /sbin/*) printf '%s\n' "/usr$real" ;;
            esac
        done | sort -u >"$tree/read.txt"
    [ -s "$tree/read.txt" ] || fail "found no file the package build read in $objdir"

    # dpkg -S: "package[:arch][, package...]: path" for every owned file.
    xargs dpkg -S <"$tree/read.txt" 2>/dev/null | grep -v "^diversion " | sed 's/: \/.*//' | tr ',' '\n' |
        sed 's/^ *//; s/:.*//' | sort -u >"$tree/owners.txt"
    [ -s "$tree/owners.txt" ] || fail "dpkg -S finds no package for the files the build read"
    missing=$(comm -23 "$tree/owners.txt" "$tree/closure.txt")
    [ -z "$missing" ] ||
        fail "the package build reads files of $(echo $missing), which debian/control's Build-Depends do not bring"
    echo "the build read files of $(wc -l <"$tree/owners.txt") packages, all brought by the build dependencies"
}
