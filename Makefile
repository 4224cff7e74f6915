# make run              build and start TINT12 in a window
# make run EDITION=13   (or 9) start another edition
# make test             build and run every test
# make bench            build and run the benchmarks, and measure the window under Xvfb
# make web, make serve  build the web page into build-web/site/ and serve it (mk/web.mk)
EDITION ?= 12
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps build run test test-native bench clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/tint$(EDITION)

# The test command. The unit tests and tapes run here; each mk/*.mk adds a part of its own with a
# line `test: test-PART`.
test: test-native

test-native: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done
	@echo "== bench/window_cpu.sh"; bench/window_cpu.sh $(BUILD)

clean:
	rm -rf $(BUILD)

-include $(sort $(wildcard mk/*.mk))
