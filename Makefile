# The two set-up commands: `make run` plays, `make test` runs every test.
JOBS ?= $(shell nproc)
GEN := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
LAUNCHER := $(shell command -v ccache >/dev/null 2>&1 && echo "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache")
# ccache hits across checkouts of the project: paths inside it are hashed relative to it.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
CONFIGURE = cmake -S . $(GEN) $(LAUNCHER) -DCMAKE_EXPORT_COMPILE_COMMANDS=ON

.PHONY: deps build build-asan build-fuzz fuzz run test bench clean
# Seconds each fuzz target runs in `make fuzz`.
FUZZ_SECONDS ?= 20

deps:
	scripts/deps

build: deps
	$(CONFIGURE) -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build/release -j $(JOBS)

# Minimal debug info: the sanitizers' reports keep file and line, the build stays small.
# -O1 as the sanitizers advise: several times faster than -O0, and no report is lost.
build-asan: deps
	$(CONFIGURE) -B build/asan -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" -DWENDMOOR_SANITIZE=ON
	cmake --build build/asan -j $(JOBS)

# The libFuzzer targets of fuzz/, built with clang 16, address and undefined-behaviour sanitizers.
build-fuzz: deps
	$(CONFIGURE) -B build/fuzz -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_COMPILER=clang++-16 -DWENDMOOR_FUZZ=ON
	cmake --build build/fuzz -j $(JOBS)

fuzz: build-fuzz
	scripts/fuzz build/fuzz $(FUZZ_SECONDS)

run: build
	build/release/wendmoor $(ARGS)

# The soak (label soak) runs once, in the sanitizer pass.
test: build build-asan
	scripts/check-includes
	cd build/release && ctest --output-on-failure -j $(JOBS) -LE soak
	cd build/asan && ctest --output-on-failure -j $(JOBS)
	$(MAKE) fuzz

# The benchmarks and the game they start, optimised in a build of their own (-O3 -DNDEBUG),
# with the peer engine whose frame they are measured beside.
bench: deps
	scripts/deps godot3-server
	$(CONFIGURE) -B build/bench -DCMAKE_BUILD_TYPE=Release
	cmake --build build/bench -j $(JOBS) --target wendmoor_bench
	build/bench/wendmoor_bench $(ARGS)

clean:
	rm -rf build
