// Timelapses of an hour's session: a generated tape of 3.6 million ticks that draws throughout
// (Pencil strokes of a second and a half, half a second apart, the colour changed at each),
// played by `tint12 --play` as a user runs it, with and without `--timelapse`; the GIF's size.
// Then the window's kept session over the same hour, in the player with the window's keeping at
// every tick, against the same play without it; its memory at the end; and the time Ctrl+F6
// takes to write the kept hour and the time one thinning of it takes, against a screenshot.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "devices/device.h"
#include "figures.h"
#include "hosts/gif/gif_timelapse.h"
#include "hosts/png/png_shot.h"
#include "hosts/tape/tape_player.h"
#include "hosts/window/window_timelapse.h"
#include "scratch_directory.h"
#include "shell/program.h"

extern char** environ;

namespace tw {
namespace {

constexpr long kHourTicks = 3600L * 1000;
constexpr int kStrokeMoves = 150;  // a move every 10 ticks
constexpr int kRestTicks = 500;

bench::ScratchDirectory scratch;

std::string HourTape() {
  std::string tape =
      "wait 3\nmouse 310 182 1\nwait 1\nmouse 310 182 0\nwait 3\ntype hour\n"
      "key Enter\nwait 3\n";
  long ticks = 11;
  for (int stroke = 0; ticks + 10 * kStrokeMoves + kRestTicks <= kHourTicks; ++stroke) {
    for (int i = 0; i < kStrokeMoves; ++i) {
      const int x = 20 + (i * 7 + stroke * 13) % 600, y = 30 + (i * 3 + stroke * 29) % 440;
      tape += "mouse " + std::to_string(x) + " " + std::to_string(y) + " 1\nwait 10\n";
    }
    tape += "mouse 320 240 0\nkey C\nwait " + std::to_string(kRestTicks) + "\n";
    ticks += 10 * kStrokeMoves + kRestTicks;
  }
  tape += "wait " + std::to_string(kHourTicks + 1 - ticks) + "\n";
  return tape;
}

const std::string& HourTapePath() {
  static const std::string path = [] {
    std::ofstream("hour.tape") << HourTape();
    return std::string("hour.tape");
  }();
  return path;
}

int Spawn(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

void BM_PlayHour(benchmark::State& state) {
  const std::string& tape = HourTapePath();
  for (auto _ : state) {
    if (Spawn({TINTWELL_TINT12, "--play", tape}) != 0) state.SkipWithError("the tape failed");
  }
}
BENCHMARK(BM_PlayHour)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_PlayHourToTimelapse(benchmark::State& state) {
  const std::string& tape = HourTapePath();
  for (auto _ : state) {
    if (Spawn({TINTWELL_TINT12, "--play", tape, "--timelapse", "hour.gif"}) != 0)
      state.SkipWithError("the tape failed");
  }
  state.counters["gif_KB"] = static_cast<double>(std::filesystem::file_size("hour.gif")) / 1024;
}
BENCHMARK(BM_PlayHourToTimelapse)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The hour in the player, the window's keeping looking on at every tick (or nothing).
void PlayInProcess(benchmark::State& state, bool keep) {
  std::vector<TapeLine> lines;
  if (!ReadTape(kEdition12, HourTapePath(), lines)) {
    state.SkipWithError("the tape cannot be read");
    return;
  }
  for (auto _ : state) {
    window::KeptSession kept;
    TickWatch watch;
    if (keep) watch.atTick = [&](const Device& dev, long) { window::KeepSessionTick(kept, dev); };
    if (PlayTapeLines(kEdition12, "hour.tape", lines, RunProgram, 0, &watch) != 0)
      state.SkipWithError("the tape failed");
    state.counters["kept_MB"] = static_cast<double>(HistoryBytes(kept.history)) / (1 << 20);
    state.counters["kept_minutes"] =
        static_cast<double>(kept.history.latestTick - kept.history.startTick) / 60000;
  }
}

void BM_PlayHourInProcess(benchmark::State& state) {
  PlayInProcess(state, false);
}
BENCHMARK(BM_PlayHourInProcess)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_PlayHourKeepingTheSession(benchmark::State& state) {
  PlayInProcess(state, true);
}
BENCHMARK(BM_PlayHourKeepingTheSession)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// The kept hour, made once; and the device as it was at its end.
struct KeptHour {
  window::KeptSession kept;
  std::vector<uint8_t> screen;
};
const KeptHour& TheKeptHour() {
  static const KeptHour* hour = [] {
    auto* made = new KeptHour;
    std::vector<TapeLine> lines;
    ReadTape(kEdition12, HourTapePath(), lines);
    TickWatch watch;
    watch.atTick = [&](const Device& dev, long) { window::KeepSessionTick(made->kept, dev); };
    watch.atEnd = [&](const Device& dev, long) { made->screen = dev.pixels; };
    PlayTapeLines(kEdition12, "hour.tape", lines, RunProgram, 0, &watch);
    return made;
  }();
  return *hour;
}

struct QuietHost : Host {
  void Tick(Device&) override {}
};

// A device showing the screen at the end of the kept hour.
struct AtTheHoursEnd {
  QuietHost host;
  Device dev{kEdition12, host};
  AtTheHoursEnd() { dev.pixels = TheKeptHour().screen; }
};

void BM_ScreenshotOfTheHour(benchmark::State& state) {
  AtTheHoursEnd end;
  const Device& dev = end.dev;
  for (auto _ : state) {
    std::filesystem::remove("shot.png");
    std::string error;
    if (CreateScreenPng(dev, "shot.png", error) != ShotAttempt::Saved)
      state.SkipWithError(error.c_str());
  }
}
BENCHMARK(BM_ScreenshotOfTheHour)->Unit(benchmark::kMillisecond);

void BM_CtrlF6OfTheKeptHour(benchmark::State& state) {
  AtTheHoursEnd end;
  for (auto _ : state) {
    window::KeptSession kept;
    kept.history = TheKeptHour().kept.history;
    kept.tick = TheKeptHour().kept.tick;
    window::StartKeptTimelapse(kept, end.dev);
    kept.writing.wait();
    const std::string notice = window::WrittenKeptTimelapse(kept);
    if (notice.rfind("saved ", 0) != 0) state.SkipWithError(notice.c_str());
    std::filesystem::remove(notice.substr(6));
  }
}
BENCHMARK(BM_CtrlF6OfTheKeptHour)->Unit(benchmark::kMillisecond);

// What the window stops for when its kept session reaches the bound: one thinning of the kept
// hour, about as large as the bound.
void BM_ThinTheKeptHour(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    ScreenHistory history = TheKeptHour().kept.history;
    state.ResumeTiming();
    ThinHistory(history);
    benchmark::DoNotOptimize(history.changeBytes);
  }
}
BENCHMARK(BM_ThinTheKeptHour)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw

std::vector<tw::bench::Figure> tw::bench::BenchFigures() {
  return {
      Figure{"an hour's tape played into a timelapse, against played alone",
             "BM_PlayHourToTimelapse", "BM_PlayHour", "<= 1.5x"},
      Figure{"the hour played keeping the window's session, against without",
             "BM_PlayHourKeepingTheSession", "BM_PlayHourInProcess", "<= 1.2x"},
      Figure{"Ctrl+F6 on the kept hour, against a screenshot", "BM_CtrlF6OfTheKeptHour",
             "BM_ScreenshotOfTheHour", "<= 500x"},
      Figure{"thinning the kept hour once, against a screenshot", "BM_ThinTheKeptHour",
             "BM_ScreenshotOfTheHour", "<= 30x"},
  };
}
