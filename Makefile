# Tamborly: `make play` and `make test` do everything on a fresh Debian 12 machine.
.PHONY: play test test-asan bench capture setup configure build game package package-check install clean

# Build jobs: make's own -jN when given, else CMAKE_BUILD_PARALLEL_LEVEL, else one per
# processor of this machine (JOBS=N sets it outright).
JOBS ?= $(or $(patsubst -j%,%,$(filter -j%,$(MAKEFLAGS))),$(CMAKE_BUILD_PARALLEL_LEVEL),$(shell nproc 2>/dev/null || echo 2))

setup:
	@scripts/setup

configure: setup
	cmake --preset release

build: configure
	cmake --build --preset release -j $(JOBS)

# The program and what it reads at run time, no test.
game: configure
	cmake --build --preset release -j $(JOBS) --target game

play: game
	build/release/tamborly

# build/release/package/tamborly_VERSION_ARCH.deb; `make install` puts the game under PREFIX
# (/usr/local unless given), as root when that prefix asks for it.
PREFIX ?= /usr/local

package: game
	cmake --build --preset release -j $(JOBS) --target tamborly_desktop
	cd build/release && cpack

# The package checked as CI checks it: lintian, installed, played, validated, removed (as root).
package-check: package
	scripts/check-package

install: game
	cmake --build --preset release -j $(JOBS) --target tamborly_desktop
	cmake --install build/release --prefix $(PREFIX)

test: build
	ctest --preset release

test-asan: setup
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

bench: build
	build/release/bench/tamborly_bench

# The proofs at length: a million monkey events, 400 kills, the store-fault table and five
# minutes of each fuzz target (CI runs their short forms with the tests).
soak: build
	scripts/soak

# The fuzz targets briefly (10 s each under libFuzzer and the sanitizers; about a minute of CPU
# with their clang build): what CI runs.
.PHONY: soak fuzz
fuzz: setup
	scripts/fuzz 10

# docs/play.webp, the moving picture at the top of README.md, and docs/screenshots/, the
# package's screenshots, made anew from the game's frames.
capture: build
	scripts/capture-play
	scripts/capture-screenshots

clean:
	rm -rf build

# The browser build: build/web/tamborly.html (.js, .wasm, .data), then its test in headless
# Chromium. scripts/web-deps installs what it needs and builds its libraries once.
.PHONY: web web-dist test-web

web:
	@scripts/web-deps
	cmake --preset web
	cmake --build --preset web

# build/tamborly-web-VERSION.tar.gz: what a static host serves, with gzip and brotli copies.
web-dist: web
	@scripts/web-dist

test-web: web-dist
	@tests/web/run
