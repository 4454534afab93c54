# Tamborly: `make play` and `make test` do everything on a fresh Debian 12 machine.
.PHONY: play test test-asan bench capture setup build clean

setup:
	@scripts/setup

build: setup
	cmake --preset release
	cmake --build --preset release

play: build
	build/release/tamborly

test: build
	ctest --preset release

test-asan: setup
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

bench: build
	build/release/bench/tamborly_bench

# The proofs at length: a million monkey events, 400 kills, the store-fault table (CI runs
# their short forms with the tests).
soak: build
	scripts/soak

# docs/play.webp, the moving picture at the top of README.md, made anew from the game's frames.
capture: build
	scripts/capture-play

clean:
	rm -rf build

# The browser build: build/web/tamborly.html (.js, .wasm, .data), then its test in headless
# Chromium. scripts/web-deps installs what it needs and builds its libraries once.
.PHONY: web test-web

web:
	@scripts/web-deps
	cmake --preset web
	cmake --build --preset web

test-web: web
	@tests/web/run
