// List on a folder of 10,000 picture files, as the title menu's List shows it (the header line,
// then the names in columns from row 2, scrolling up as the rows fill the screen), next to
// `ls -C` of the same folder with its output thrown away.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "devices/device.h"
#include "figures.h"
#include "scratch_directory.h"

extern char** environ;

namespace tw {
namespace {

namespace fs = std::filesystem;

constexpr int kPictures = 10000;

// The folder of pictures, made once in a scratch directory.
struct PictureFolder {
  bench::ScratchDirectory scratch;
  PictureFolder() {
    for (int i = 0; i < kPictures; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "P%05d.SSF", (i * 7919) % kPictures);
      std::FILE* f = std::fopen(name, "wb");
      if (f == nullptr) std::abort();
      std::fputs(" 1  19  15 \r\n", f);
      std::fclose(f);
    }
  }
};
PictureFolder folder;

struct QuietHost : Host {
  void Tick(Device&) override {}
};

void List(benchmark::State& state) {
  QuietHost host;
  Device dev(kEdition12, host);
  for (auto _ : state) {
    ClearScreen(dev);
    SetTextColour(dev, 15);
    PrintText(dev, "PRESS ANY KEY TO EXIT", true);
    SetTextColour(dev, 10);
    ListFiles(dev, "*.SSF");
    benchmark::DoNotOptimize(dev.pixels.data());
  }
}
BENCHMARK(List)->Unit(benchmark::kMillisecond)->UseRealTime();

void LsColumns(benchmark::State& state) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  char ls[] = "ls";
  char columns[] = "-C";
  char* argv[] = {ls, columns, nullptr};
  for (auto _ : state) {
    pid_t pid;
    if (posix_spawnp(&pid, "ls", &actions, nullptr, argv, environ) != 0) {
      state.SkipWithError("ls cannot be started");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
}
BENCHMARK(LsColumns)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tw

std::vector<tw::bench::Figure> tw::bench::BenchFigures() {
  return {
      Figure{"List of 10,000 pictures / ls -C of the same folder", "List", "LsColumns", "<= 1.5x"}};
}
