# The two set-up commands of a fresh machine: `make play` and `make test`.
.PHONY: deps play test tsan bench fuzz install package web clean

deps:
	@scripts/install-deps

build/release/build.ninja: CMakeLists.txt CMakePresets.json
	cmake --preset release

build/test/build.ninja: CMakeLists.txt CMakePresets.json
	cmake --preset test

# In a terminal the game to play; elsewhere (CI, pipes) the headless demo.
play: deps build/release/build.ninja
	cmake --build --preset release --target yggrun
	@if [ -t 0 ] && [ -t 1 ]; then build/release/yggrun play $(PLAY_ARGS); else build/release/yggrun demo; fi

test: deps build/test/build.ninja
	cmake --build --preset test
	@status=0; ctest --preset test || status=$$?; scripts/test-web build/test/yggrun || status=$$?; exit $$status

build/tsan/build.ninja: CMakeLists.txt CMakePresets.json
	cmake --preset tsan

# The game server's tests (its network, starter and game loop threads) under ThreadSanitizer.
tsan: deps build/tsan/build.ninja
	cmake --build --preset tsan --target yggrun_app_tests
	TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" build/tsan/yggrun_app_tests --gtest_brief=1 \
	  --gtest_filter='WebServer*:WebGame*'

# The game as a static page in build/web/ (emscripten): serve the folder from any static host.
web:
	@scripts/install-deps --web
	scripts/build-web

bench: deps build/release/build.ninja
	cmake --build --preset release --target yggrun_bench
	build/release/yggrun_bench $(BENCH_ARGS)

# The program, its content, bash completion and man page under PREFIX (bin/, share/).
PREFIX ?= $(HOME)/.local
install: deps build/release/build.ninja
	cmake --build --preset release --target yggrun
	cmake --install build/release --prefix "$(PREFIX)"

# A Debian package of the same files (prefix /usr) in build/release/.
package: deps build/release/build.ninja
	cmake --build --preset release --target yggrun
	cd build/release && cpack
	@ls build/release/yggrun_*.deb

build/fuzz/build.ninja: CMakeLists.txt CMakePresets.json
	cmake --preset fuzz

# Each fuzz target for FUZZ_SECONDS over its corpus in fuzz/corpus/<name>; a crash fails.
FUZZ_SECONDS ?= 60
fuzz:
	@scripts/install-deps --fuzz
	$(MAKE) build/fuzz/build.ninja
	cmake --build --preset fuzz
	scripts/run-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build
