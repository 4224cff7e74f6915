# make fuzz: the libFuzzer targets of fuzz/, built with clang under the sanitizers in a build
# folder of their own, each run for FUZZ_SECONDS on all cores. What they find stays in
# fuzz/corpus/ (see fuzz/run_fuzzers.sh), which the test command replays (the fuzz.* tests).
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= $(shell nproc)

.PHONY: fuzz

fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DTINTWELL_FUZZ=ON -DTINTWELL_SANITIZE=ON -DBUILD_TESTING=OFF -DTINTWELL_BENCHMARKS=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target picture_file_fuzzer tape_parser_fuzzer program_fuzzer png_fuzzer jpeg_fuzzer
	fuzz/run_fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_JOBS)
