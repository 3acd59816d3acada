# The two commands a player or developer needs:
#   make run    builds tarnel and starts the game
#   make test   builds tarnel and runs every test (headless)
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps build run test bench clean

all: build

deps:
	@bash scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/tarnel $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE bench

bench: build
	./$(BUILD)/bench/tarnel_bench
	./$(BUILD)/bench/tarnel_render_bench

clean:
	rm -rf $(BUILD)
