# make soak: a million ticks of random tapes for every edition (SOAK_TICKS), under the sanitizers
# (where a report ends the run and the heap in use must not grow) and in the plain build (where
# the resident memory must not grow). The test command runs a short form of the same soak, 50,000
# ticks an edition, in both builds (the soak.* tests).
SOAK_TICKS ?= 1000000
SOAK_SEED ?= 1
# The editions, from the build's one list.
EDITIONS := $(shell sed -n 's/^set(TINTWELL_EDITIONS \(.*\))$$/\1/p' cmake/editions.cmake)

.PHONY: soak

soak: sanitizers build
	@for edition in $(EDITIONS); do \
	  for folder in $(SANITIZER_BUILD) $(BUILD); do \
	    UBSAN_OPTIONS=print_stacktrace=1 $$folder/soak/tintwell_soak --edition $$edition \
	      --ticks $(SOAK_TICKS) --seed $(SOAK_SEED) || exit 1; \
	  done; \
	done
