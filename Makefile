# Thin wrapper over CMake: `make run` and `make test` do all the set-up.
BUILD ?= build
JOBS ?= 2

.PHONY: all setup configure build run test test-sanitized bench pictures package clean

all: build

setup:
	sh tools/setup.sh

$(BUILD)/CMakeCache.txt: | setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: setup $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/ui/main/panoly

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The tests again, built with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer in a folder of their own; any finding fails.
SANITIZED ?= build-sanitized
test-sanitized: setup
	cmake -S . -B $(SANITIZED) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPANOLY_SANITIZE=ON -DPANOLY_BUILD_BENCH=OFF
	cmake --build $(SANITIZED) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
	ctest --test-dir $(SANITIZED) --output-on-failure -j $(JOBS)

bench: build
	sh tools/run-benchmarks.sh $(BUILD)

pictures: configure
	cmake --build $(BUILD) -j $(JOBS) --target pictures
# The Debian package, panoly_<version>-1_<arch>.deb, in $(BUILD).
package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
