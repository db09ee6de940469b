# Thin wrapper over CMake: `make run` and `make test` do all the set-up.
BUILD ?= build
JOBS ?= 2

.PHONY: all setup configure build run test bench package sim clean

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

bench: build
	sh tools/run-benchmarks.sh $(BUILD)

# The Debian package, panoly_<version>-1_<arch>.deb, in $(BUILD).
package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
