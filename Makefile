# The two set-up commands of a fresh machine: `make play` and `make test`.
.PHONY: deps play test bench clean

deps:
	@scripts/install-deps

build/release/build.ninja: CMakeLists.txt CMakePresets.json
	cmake --preset release

build/test/build.ninja: CMakeLists.txt CMakePresets.json
	cmake --preset test

play: deps build/release/build.ninja
	cmake --build --preset release --target yggrun
	build/release/yggrun demo

test: deps build/test/build.ninja
	cmake --build --preset test
	ctest --preset test

bench: deps build/release/build.ninja
	cmake --build --preset release --target yggrun_bench
	build/release/yggrun_bench $(BENCH_ARGS)

clean:
	rm -rf build
