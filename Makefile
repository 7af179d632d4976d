BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench screenshots clean
.PHONY: measure

all: build

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/veltrisa

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/bench/tick_bench

# The program against a bare Qt window, side by side under Xvfb; prints figures.
measure: build
	./$(BUILD)/bench/veltrisa_measure

screenshots: build
	./$(BUILD)/tests/e2e/veltrisa_screenshots docs

clean:
	rm -rf $(BUILD)
