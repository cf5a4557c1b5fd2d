# The two set-up commands: `make run` plays, `make test` runs every test.
JOBS ?= $(shell nproc)
GEN := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
LAUNCHER := $(shell command -v ccache >/dev/null 2>&1 && echo "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache")
# ccache hits across checkouts of the project: paths inside it are hashed relative to it.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
CONFIGURE = cmake -S . $(GEN) $(LAUNCHER) -DCMAKE_EXPORT_COMPILE_COMMANDS=ON

.PHONY: deps build build-asan run test bench clean

deps:
	scripts/deps

build: deps
	$(CONFIGURE) -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build/release -j $(JOBS)

build-asan: deps
	$(CONFIGURE) -B build/asan -DCMAKE_BUILD_TYPE=Debug -DWENDMOOR_SANITIZE=ON
	cmake --build build/asan -j $(JOBS)

run: build
	build/release/wendmoor $(ARGS)

test: build build-asan
	cd build/release && ctest --output-on-failure -j $(JOBS)
	cd build/asan && ctest --output-on-failure -j $(JOBS)

bench: build
	build/release/wendmoor_bench $(ARGS)

clean:
	rm -rf build
