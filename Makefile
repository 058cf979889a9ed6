# Thin wrapper over the CMake presets: each target first installs what is missing.
.PHONY: deps build run test test-dev test-asan test-memcheck test-fuzz bench package test-install web test-web clean

JOBS ?= $(shell nproc)

deps:
	./scripts/install-deps.sh

build: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

run: build
	build/dev/src/desktop/dephasage

test-dev: deps
	cmake --preset dev -DDEPHASAGE_WERROR=ON
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev

test-asan: deps
	cmake --preset asan -DDEPHASAGE_WERROR=ON
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

# Everything a change must pass: both test builds, memcheck, the fuzz harnesses, the browser and
# the package.
test: test-dev test-asan test-memcheck test-fuzz test-web test-install

# The snapshot tool under valgrind's memcheck: a few representative runs, no error and no leak.
test-memcheck: build
	./scripts/memcheck.sh build/dev

# Each libFuzzer harness built and run for a few seconds from a fixed seed: a harness that no longer
# links, or an input that trips it, fails here (longer runs: scripts/fuzz.sh SECONDS).
test-fuzz: deps
	JOBS=$(JOBS) FUZZ_SEED=1 ./scripts/fuzz.sh 10

# The redraw benchmarks in a Release build: medians of repeated runs, their ratios to the floor
# (the three panels filled once) and to the QPainter peer, allocations per iteration; then the
# worksheet picture, whole process, against its matplotlib peer.
bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	./scripts/bench.sh
	./scripts/bench-worksheet.sh

# The page in a web browser: the core in WebAssembly (Debian's emscripten) and the static files,
# gathered in web/dist, with the single file and the service worker (made with esbuild from npm).
# Its tests compare it with the native snapshot tool, so they build it too. Beside it,
# web/dist/dephasage-scorm.zip for learning platforms, launched with SCORM_LAUNCH (the page's
# address settings; empty: a series of ten exercises), e.g.
#   make web SCORM_LAUNCH='exercise=power&count=5&seed=42'
SCORM_LAUNCH ?=
web: deps
	cd web && npm ci --no-audit --no-fund
	NODE_PATH=/usr/share/nodejs emcmake cmake -S web -B build/web -G Ninja -DDEPHASAGE_WERROR=ON \
	  -DDEPHASAGE_SCORM_LANCEMENT='$(SCORM_LAUNCH)'
	NODE_PATH=/usr/share/nodejs cmake --build build/web -j $(JOBS)

test-web: web
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	./web/run-tests.sh

# The Debian package, build/package/dephasage_<version>_<arch>.deb.
package: deps
	JOBS=$(JOBS) ./scripts/build-package.sh

# Checks the package, then installs it on this machine, runs it and removes it again.
test-install: package
	./scripts/check-install.sh

clean:
	rm -rf build
