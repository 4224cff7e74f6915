# make run              build the four programs and start TINT12 in a window
# make run EDITION=13   (or 9) start another edition
# make test             build and run every test
# make bench            build and run the benchmarks, and measure the window under Xvfb
# make web, make serve  build the web page into build-web/site/ and serve it (mk/web.mk)
# Each installs the Debian packages it needs first (scripts/install-deps.sh): make run, make
# install and make package only those of the programs' build (and the .deb's tools); the rest
# only what builds or runs the tests, the benchmarks, the web page and the fuzzers.
EDITION ?= 12
BUILD ?= build
JOBS ?= $(shell nproc)
PROGRAMS := tint13 tint12 tint9 tintwell tintwell-convert

.PHONY: all deps programs build run test test-native bench clean

all: build

deps:
	@scripts/install-deps.sh test

# A first configuration by make run, make install or make package leaves out the tests and the
# benchmarks, whose libraries are not installed then; the build for the tests turns them on, and
# a later make run keeps what the build folder has.
CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DBUILD_TESTING=OFF -DTINTWELL_BENCHMARKS=OFF)

# The four programs alone.
programs:
	@scripts/install-deps.sh run
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target $(PROGRAMS)

# Everything: the programs, the tests, the benchmarks and the fuzz replays.
build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DTINTWELL_BENCHMARKS=ON
	cmake --build $(BUILD) -j $(JOBS)

run: programs
	$(BUILD)/tint$(EDITION)

# The test command. The unit tests, tapes and real-window tests run here; each mk/*.mk adds a part
# of its own with a line `test: test-PART`.
test: test-native

test-native: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done
	@echo "== bench/window_cpu.sh"; bench/window_cpu.sh $(BUILD)

clean:
	rm -rf $(BUILD)

-include $(sort $(wildcard mk/*.mk))
