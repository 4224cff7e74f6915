// Editor passes a second in the tape player at 640 x 480: with the Pencil and no button, with the
// Circle held down (the slowest tool), and with the left button held in Copy's paste state with
// the largest block (640 x 202). Each run plays a tape that opens the editor, sets the tool up and
// then waits for the passes, with `tint12 --play` as a user runs it: a program of its own each
// time. (Played again and again in one process, the program's screen comes to lie elsewhere in
// memory than in a program that has just started, which slows the pass by a third.)
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "figures.h"
#include "scratch_directory.h"

extern char** environ;

namespace tw {
namespace {

constexpr long kPasses = 200000;

bench::ScratchDirectory scratch;

// New, a name, the editor; then the tool's own lines, then the passes.
std::string Tape(const std::string& tool) {
  return "wait 3\nmouse 310 182 1\nwait 1\nmouse 310 182 0\nwait 3\ntype demo\nkey Enter\nwait "
         "3\n" +
         tool + "wait " + std::to_string(kPasses) + "\n";
}

// Plays the tape with tint12 --play; its exit status.
int Play(const std::string& path) {
  char program[] = TINTWELL_TINT12;
  char play[] = "--play";
  std::string tape = path;
  char* argv[] = {program, play, tape.data(), nullptr};
  pid_t pid;
  if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

void Passes(benchmark::State& state, const char* name, const char* tool) {
  const std::string path = std::string(name) + ".tape";
  std::ofstream(path) << Tape(tool);
  for (auto _ : state) {
    if (Play(path) != 0) state.SkipWithError("the tape failed");
  }
  state.SetItemsProcessed(state.iterations() * kPasses);
}

BENCHMARK_CAPTURE(Passes, pencil, "pencil", "mouse 200 200 0\nexpect text 1 18 Pencil\n")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK_CAPTURE(Passes, circle_held, "circle",
                  "key F3\nwait 1\nmouse 200 200 1\nwait 1\nexpect text 1 18 Circle\n")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
// Corners at (0, 19) and (639, 220): the largest block that fits the copy buffer, pasted with
// its top left at (0, 100).
BENCHMARK_CAPTURE(Passes, paste_largest, "paste",
                  "key F12\nwait 1\nmouse 0 19 1\nwait 1\nmouse 0 19 0\nwait 1\nmouse 639 220 2\n"
                  "wait 1\nmouse 639 220 0\nwait 1\nexpect text 1 18 Paste\nmouse 0 100 1\n")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
}  // namespace tw

std::vector<tw::bench::Figure> tw::bench::BenchFigures() {
  return {
      Figure{"editor passes a second in the player, 640x480, Pencil", "Passes/pencil", "",
             ">= 1000000 /s"},
      Figure{"the same, Circle held (the slowest tool)", "Passes/circle_held", "", ">= 500000 /s"},
      Figure{"passes a second, left button held in Copy's paste, largest block",
             "Passes/paste_largest", "", ">= 100000 /s"},
  };
}
