// The figures that `make bench` prints after a benchmark program's own table: each one a
// benchmark's time over its baseline's from the same run, or a benchmark's rate, beside its goal.
// Every benchmark runs five times, the runs of all benchmarks interleaved at random, so that a
// figure and its baseline see the same machine; the figures use the medians.
#pragma once

#include <string>
#include <vector>

namespace tw::bench {

struct Figure {
  std::string label;           // what is measured against what
  std::string measured;        // a benchmark's name
  std::string baseline;        // a benchmark's name; empty for a rate (items a second)
  std::string goal;            // as the figure is written: "<= 3x", ">= 1000000 /s"
  bool processorTime = false;  // the ratio of processor times rather than of times by the clock
};

// Runs the benchmarks of the program (with the command line's options) and prints the figures.
int RunWithFigures(int argc, char** argv, const std::vector<Figure>& figures);

// The figures of a benchmark program, given by its own source; bench_main.cpp runs them.
std::vector<Figure> BenchFigures();

}  // namespace tw::bench
