/*
 * Runs the registered benchmarks and then prints a table of ratios and rates beside their goals.
 * RunWithFigures adds its default options to the command line and hands a FigureReporter to the
 * library, which calls ReportRuns with finished runs. The reporter prints them as usual and keeps
 * their results by name, so the table can look them up through Find only after the benchmarks have
 * run.
 */
#include "figures.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>

namespace tw::bench {
namespace {

// The median of each benchmark's runs (or its only run): seconds an iteration, items a second.
struct Result {
  double seconds = 0;     // by the clock
  double cpuSeconds = 0;  // the process's processor time
  // Stays 0 for a benchmark that reports no items processed.
  double rate = 0;
};

class FigureReporter : public benchmark::ConsoleReporter {
 public:
  FigureReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  std::map<std::string, Result> medians;
  std::map<std::string, Result> singles;

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // A failed run leaves no entry, so its figures are dropped from the table; zero iterations
      // would divide by zero below.
      if (run.error_occurred || run.iterations == 0) continue;
      Result r;
      r.seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
      r.cpuSeconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
      const auto items = run.counters.find("items_per_second");
      if (items != run.counters.end()) r.rate = items->second.value;
      if (run.run_type == Run::RT_Aggregate) {
        // Other aggregates, such as the mean, are dropped here so that they can't pass for a
        // single run.
        if (run.aggregate_name == "median") medians[run.run_name.str()] = r;
      } else {
        singles[run.run_name.str()] = r;
      }
    }
  }

  // By the name the benchmark was registered under, without the options that the library adds
  // to it ("/iterations:1", "/real_time").
  const Result* Find(const std::string& name) const {
    // Medians come first; a single run serves only when no median matches, as with one repetition.
    for (const auto* results : {&medians, &singles}) {
      for (const auto& [key, result] : *results) {
        // "Passes/pencil" finds "Passes/pencil/iterations:1/real_time", while the slash keeps
        // "BM_PlayHour" from matching "BM_PlayHourToTimelapse/iterations:1/real_time".
        if (key == name ||
            (key.rfind(name + "/", 0) == 0 && key.find("/iterations:") == name.size()) ||
            key == name + "/real_time") {
          return &result;
        }
      }
    }
    return nullptr;
  }
};

bool Given(int argc, char** argv, const char* option) {
  for (int i = 1; i < argc; ++i) {
    // Compares only the prefix, so "--benchmark_repetitions=3" counts as given.
    if (std::strncmp(argv[i], option, std::strlen(option)) == 0) return true;
  }
  return false;
}

}  // namespace

int RunWithFigures(int argc, char** argv, const std::vector<Figure>& figures) {
  // Five interleaved runs of each benchmark unless the command line says otherwise.
  std::vector<char*> args(argv, argv + argc);
  // The argument list points into these strings, so they must outlive the parsing.
  std::string repetitions = "--benchmark_repetitions=5";
  std::string interleaving = "--benchmark_enable_random_interleaving=true";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  if (!Given(argc, argv, "--benchmark_repetitions")) args.push_back(repetitions.data());
  if (!Given(argc, argv, "--benchmark_enable_random_interleaving")) {
    args.push_back(interleaving.data());
  }
  if (!Given(argc, argv, "--benchmark_report_aggregates_only")) args.push_back(aggregates.data());
  // Counted before the closing null pointer, which argv needs but argc excludes.
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\n%-72s %14s  %s\n", "figure (medians of this run)", "measured", "goal");
  for (const Figure& f : figures) {
    const Result* measured = reporter.Find(f.measured);
    const Result* baseline = f.baseline.empty() ? nullptr : reporter.Find(f.baseline);
    if (measured == nullptr || (!f.baseline.empty() && baseline == nullptr)) continue;  // filtered
    if (f.baseline.empty()) {
      std::printf("%-72s %12.0f/s  %s\n", f.label.c_str(), measured->rate, f.goal.c_str());
    } else {
      // 6 ms over a baseline of 4 ms prints as 1.50x.
      const double ratio = f.processorTime ? measured->cpuSeconds / baseline->cpuSeconds
                                           : measured->seconds / baseline->seconds;
      std::printf("%-72s %13.2fx  %s\n", f.label.c_str(), ratio, f.goal.c_str());
    }
  }
  return 0;
}

}  // namespace tw::bench
