# The sanitizer run of the test command: the program and its tests built with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer (no recovery) in a build folder of their own,
# where every unit test, tape, fuzz corpus replay and the short soak run again. The first report
# ends its process with a failure, and so fails the test.
SANITIZER_BUILD ?= build-sanitizers

.PHONY: sanitizers test-sanitizers

test: test-sanitizers

sanitizers: deps
	cmake -S . -B $(SANITIZER_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DTINTWELL_SANITIZE=ON -DTINTWELL_BENCHMARKS=OFF
	cmake --build $(SANITIZER_BUILD) -j $(JOBS)

test-sanitizers: sanitizers
	UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(SANITIZER_BUILD) --output-on-failure -j $(JOBS)
