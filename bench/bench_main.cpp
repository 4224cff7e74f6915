// The main of every benchmark program with figures: its benchmarks, then its figures, each
// against its baseline from the same run (figures.h).
#include "figures.h"

int main(int argc, char** argv) {
  return tw::bench::RunWithFigures(argc, argv, tw::bench::BenchFigures());
}
