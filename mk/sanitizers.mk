# The sanitizer run of the test command: the program and its tests built with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer (no recovery) in a build folder of their own,
# where every ctest test runs again: unit tests, tapes, fuzz corpus replays and the short soak.
# The first report ends its process with a failure, and so fails the test.
#
# Leak checking is on everywhere but in the tests that open a real window (window.*): the X11
# libraries that SDL loads leak at the end and are unloaded before the report, so their leaks
# cannot be told from others by a suppression. Memory errors and undefined behaviour still fail
# those tests.
SANITIZER_BUILD ?= build-sanitizers

.PHONY: sanitizers test-sanitizers

test: test-sanitizers

sanitizers: deps
	cmake -S . -B $(SANITIZER_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DTINTWELL_SANITIZE=ON -DTINTWELL_BENCHMARKS=OFF
	cmake --build $(SANITIZER_BUILD) -j $(JOBS)

test-sanitizers: sanitizers
	UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(SANITIZER_BUILD) --output-on-failure -j $(JOBS) -E '^window\.'
	ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(SANITIZER_BUILD) --output-on-failure -j $(JOBS) -R '^window\.'
