# Entry points for a fresh Debian machine: `make run` and `make test`.
# Both install missing packages first, then configure and build.

BUILD_DIR ?= build
# The sanitizer tests and the fuzz targets share one clang tree: every library
# there carries the sanitizers and the fuzzers' coverage hooks, so it is built
# once for both.
ASAN_DIR  ?= build-asan
FUZZ_DIR  ?= $(ASAN_DIR)
# The browser build: its wasm libraries in $(WEB_DIR)/deps, the page in $(WEB_DIR)/page.
WEB_DIR   ?= build-web
WEB_PORT  ?= 8080
# Where `make install` puts the programs (bin/) and what they use (share/).
PREFIX    ?= /usr/local
# Inputs each fuzz target runs in `make fuzz` (a count, not a time, so runs repeat).
FUZZ_RUNS ?= 20000
JOBS      ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: run test deps build install sanitize fuzz bench web web-serve web-bench clean

run: build
	./$(BUILD_DIR)/app/sinkhole $(ARGS)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

deps:
	bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

SANITIZE_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSINKHOLE_SANITIZE=ON -DSINKHOLE_FUZZ=ON -DSINKHOLE_BENCH=OFF

sanitize: deps
	CC=clang CXX=clang++ cmake -S . -B $(ASAN_DIR) $(SANITIZE_FLAGS)
	cmake --build $(ASAN_DIR) -j $(JOBS)
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan_libraries.supp:print_suppressions=0 \
		ctest --test-dir $(ASAN_DIR) --output-on-failure -j $(JOBS)

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) $(SANITIZE_FLAGS)
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers
	bash scripts/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_RUNS)

# Each program's output is kept in $(BUILD_DIR)/bench-<name>.txt; the stage
# scenario's engine / bare-Bullet ratio is read from the physics one.
bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do \
	  echo "== $$b"; out=$(BUILD_DIR)/bench-$$(basename $$b).txt; \
	  $$b > $$out; rc=$$?; cat $$out; [ $$rc -eq 0 ] || exit $$rc; \
	done
	@bash scripts/stage-scenario-ratio.sh $(BUILD_DIR)/bench-bench_physics.txt

# The game for the browser, with Debian's emscripten: the wasm libraries from
# Debian's source packages (built once, then only checked), then the page in
# $(WEB_DIR)/page. The page packs the desktop's UI font (from the desktop's
# package list). Debian's emscripten finds its JavaScript modules through NODE_PATH.
web: deps
	bash scripts/web/install-deps.sh
	bash scripts/web/build-deps.sh $(WEB_DIR)/deps
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_DIR) -DCMAKE_BUILD_TYPE=Release \
		-DSINKHOLE_WEB_DEPS=$(abspath $(WEB_DIR))/deps
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_DIR) -j $(JOBS)

# The page's speed in headless Chromium: time to the first frame, frames per
# second over 5 s of stage 9 (about 100 runners), the page's sizes; it fails
# below 55 fps. A measurement of the machine too, so it is no test case.
web-bench: build
	node tests/web/web_case.mjs framerate $(WEB_DIR)/page $(CURDIR)/content $(WEB_DIR)/runs/framerate \
		/usr/bin/chromium $(BUILD_DIR)/tests/platform/render/render_screenshot_check \
		$(BUILD_DIR)/tests/web/web_sound_icon_check

# Serves the page built by `make web` on 127.0.0.1 (WEB_PORT=0: any free port).
web-serve:
	node scripts/web/serve.mjs $(WEB_DIR)/page $(WEB_PORT)

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR) $(WEB_DIR)
