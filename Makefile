# The two commands a player or developer needs:
#   make run    builds tarnel and starts the game
#   make test   builds tarnel (for Linux and Windows) and runs every test (headless)
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps build run test soak bench windows windows-test clean

all: build

deps:
	@bash scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/tarnel $(ARGS)

# Every test: the Linux build's, then the Windows build's under Wine.
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE bench
	@JOBS=$(JOBS) bash scripts/windows/test

# Every room played for 3000 frames of random touches, built with the sanitizers.
soak: deps
	@cmake -S . -B build-soak -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNEL_SANITIZE=ON >/dev/null
	@cmake --build build-soak -j $(JOBS) --target tarnel-soak
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ./build-soak/tools/tarnel-soak --frames 3000

# The Windows build, cross-compiled: build-windows/tarnel-windows.zip; and its tests under Wine.
windows:
	@JOBS=$(JOBS) bash scripts/windows/build

windows-test:
	@JOBS=$(JOBS) bash scripts/windows/test

# Every level's reach result (assets/reach/), explored again: proven minimums and dead ends.
# REACH_STATES bounds each search (a million states: about half a minute a room on 8
# threads, so some 40 minutes for every room); `make reach-stale` renews only the changed rooms.
REACH_STATES ?= 1000000
reach: build
	./$(BUILD)/tools/tarnel-reach --write --all --max-states $(REACH_STATES)

reach-stale: build
	./$(BUILD)/tools/tarnel-reach --write --stale --max-states $(REACH_STATES)

bench: build
	./$(BUILD)/bench/tarnel_bench
	./$(BUILD)/bench/tarnel_render_bench
	./$(BUILD)/bench/tarnel_stall_bench

clean:
	rm -rf $(BUILD) build-soak build-windows
