# Thin wrapper over CMake. Each command first installs from Debian's packages
# what it needs and is missing (tools/setup.sh says what, and at a terminal
# asks first; PANOLY_SETUP=yes installs without asking, PANOLY_SETUP=no
# installs nothing): `make run` what building and running needs, `make test`
# what the tests need too, `make test-package` what building and checking
# the package needs, `make package` the build dependencies and debhelper.
BUILD ?= build
JOBS ?= 2
CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all build run test test-package test-sanitized bench pictures dist package clean-room reprotest clean

all: build

# A first configure builds the game alone; `make test` adds the tests and
# the benchmarks (whose command lines are tested) to the same build.
$(BUILD)/CMakeCache.txt:
	sh tools/setup.sh build
	$(CONFIGURE) -DBUILD_TESTING=OFF

build: $(BUILD)/CMakeCache.txt
	sh tools/setup.sh build
	cmake --build $(BUILD) -j $(JOBS)

# The game alone, whatever else the folder's configure builds.
run: $(BUILD)/CMakeCache.txt
	sh tools/setup.sh build
	cmake --build $(BUILD) -j $(JOBS) --target panoly
	./$(BUILD)/ui/main/panoly

# Every test but those that install or package (ctest's label package),
# which `make test-package` runs.
test:
	sh tools/setup.sh build test
	$(CONFIGURE) -DBUILD_TESTING=ON -DPANOLY_BUILD_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -LE package

# The tests that install the build or build the Debian packages twice from
# the sources (minutes: the game is compiled once for each package).
test-package:
	sh tools/setup.sh build test test-package
	$(CONFIGURE) -DBUILD_TESTING=ON -DPANOLY_BUILD_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -L package

# The tests again, built with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer in a folder of their own; any finding fails. GCC 12's
# sanitizer runtime, watching __tls_get_addr, can take a thread's dynamic TLS
# block for one of a glibc older than 2.25 when it happens to lie 16 bytes
# into a page, and its leak tracer then crashes reading a made-up range at
# exit, failing a test with no finding. intercept_tls_get_addr=0 keeps it
# from guessing; the leak check still scans every thread's stack and static
# TLS.
SANITIZED ?= build-sanitized
test-sanitized:
	sh tools/setup.sh build test
	cmake -S . -B $(SANITIZED) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPANOLY_SANITIZE=ON -DBUILD_TESTING=ON -DPANOLY_BUILD_BENCH=OFF
	cmake --build $(SANITIZED) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
	ctest --test-dir $(SANITIZED) --output-on-failure -j $(JOBS)

bench: $(BUILD)/CMakeCache.txt
	sh tools/setup.sh build bench
	$(CONFIGURE) -DPANOLY_BUILD_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)
	sh tools/run-benchmarks.sh $(BUILD)

pictures: $(BUILD)/CMakeCache.txt
	sh tools/setup.sh build pictures
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target pictures

# The release tarball, $(BUILD)/panoly-<version>.tar.xz, of HEAD (a checkout
# with changes not committed is refused) or of the commit REV names (a tag,
# a hash); the same commit gives the same bytes anywhere. The Debian
# package's upstream tarball.
REV ?=
dist:
	sh tools/dist.sh $(BUILD) $(REV)

# The Debian source package, the game's package and its -dbgsym package,
# made by dpkg-buildpackage in a copy of the sources, all in
# $(BUILD)/package, of the same commit as `make dist` (HEAD, or REV): the
# .orig.tar.xz (the tarball of `make dist`), the
# .debian.tar.xz and the .dsc, panoly_<version>_<arch>.deb,
# panoly-dbgsym_<version>_<arch>.deb and the .changes. No test or
# benchmark is built there; nothing of $(BUILD)'s own build is used or
# rebuilt.
package:
	sh tools/setup.sh package
	DEB_BUILD_OPTIONS="parallel=$(JOBS) $(DEB_BUILD_OPTIONS)" sh tools/build-package.sh $(if $(REV),--commit $(REV)) $(BUILD)/package

# The release (HEAD, or REV) as Debian's QA judges it, each step in a fresh
# Debian 12 from the mirror (tools/clean-room.sh, a quarter of an hour;
# run as a user with subordinate ids): the source package made there from
# the release tarball, sbuild's build, lintian, piuparts and autopkgtest, all
# of which must pass; everything in $(BUILD)/clean-room.
clean-room:
	sh tools/setup.sh clean-room
	JOBS=$(JOBS) sh tools/clean-room.sh $(BUILD)/clean-room $(REV)

# The release's .deb files the same under reprotest's variations
# (tools/reprotest.sh, two builds of the game; PANOLY_REPROTEST_USER=user:group
# for the user and group to vary), in $(BUILD)/reprotest.
reprotest:
	sh tools/setup.sh package reprotest
	DEB_BUILD_OPTIONS="parallel=$(JOBS) $(DEB_BUILD_OPTIONS)" sh tools/reprotest.sh $(BUILD)/reprotest $(REV)

clean:
	rm -rf $(BUILD)
