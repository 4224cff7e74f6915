// Timelapses of an hour's session: a generated tape of 3.6 million ticks that draws throughout
// (Pencil strokes of a second and a half, half a second apart, the colour changed at each),
// played by `tint12 --play` as a user runs it, with and without `--timelapse`; the GIF's size,
// and against it the size gifsicle -O3 makes of the same frames (`vs_gifsicle`, at most 1.05),
// as for the guide's house tape. A light TINT13 session of eleven minutes into a timelapse of an
// hour, in the 4:3 shape the window shows against the raw screen.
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

// The title screen's New, and the part of the screen the strokes go over, by the mouse.
struct Canvas {
  int newX, newY;
  int left, top, width, height;
};
constexpr Canvas kCanvas12{310, 182, 20, 30, 600, 440};
constexpr Canvas kCanvas13{150, 66, 10, 25, 300, 170};

std::string DrawingTape(const Canvas& c, long totalTicks) {
  const std::string at = std::to_string(c.newX) + " " + std::to_string(c.newY);
  std::string tape = "wait 3\nmouse " + at + " 1\nwait 1\nmouse " + at +
                     " 0\nwait 3\ntype hour\nkey Enter\nwait 3\n";
  long ticks = 11;
  for (int stroke = 0; ticks + 10 * kStrokeMoves + kRestTicks <= totalTicks; ++stroke) {
    for (int i = 0; i < kStrokeMoves; ++i) {
      const int x = c.left + (i * 7 + stroke * 13) % c.width,
                y = c.top + (i * 3 + stroke * 29) % c.height;
      tape += "mouse " + std::to_string(x) + " " + std::to_string(y) + " 1\nwait 10\n";
    }
    tape += "mouse " + std::to_string(c.left + c.width / 2) + " " +
            std::to_string(c.top + c.height / 2) + " 0\nkey C\nwait " + std::to_string(kRestTicks) +
            "\n";
    ticks += 10 * kStrokeMoves + kRestTicks;
  }
  tape += "wait " + std::to_string(totalTicks + 1 - ticks) + "\n";
  return tape;
}

const std::string& HourTapePath() {
  static const std::string path = [] {
    std::ofstream("hour.tape") << DrawingTape(kCanvas12, kHourTicks);
    return std::string("hour.tape");
  }();
  return path;
}

// Eleven minutes with 37 seconds of drawing: 25 strokes of a second and a half, 25 seconds
// apart.
std::string LightTape(const Canvas& c) {
  const std::string at = std::to_string(c.newX) + " " + std::to_string(c.newY);
  std::string tape = "wait 3\nmouse " + at + " 1\nwait 1\nmouse " + at +
                     " 0\nwait 3\ntype light\nkey Enter\nwait 3\n";
  for (int stroke = 0; stroke < 25; ++stroke) {
    for (int i = 0; i < kStrokeMoves; ++i) {
      const int x = c.left + (i * 7 + stroke * 13) % c.width,
                y = c.top + (i * 3 + stroke * 29) % c.height;
      tape += "mouse " + std::to_string(x) + " " + std::to_string(y) + " 1\nwait 10\n";
    }
    tape += "mouse " + std::to_string(c.left + c.width / 2) + " " +
            std::to_string(c.top + c.height / 2) + " 0\nkey C\nwait 25000\n";
  }
  return tape;
}

const std::string& Tape13Path() {
  static const std::string path = [] {
    std::ofstream("light13.tape") << LightTape(kCanvas13);
    return std::string("light13.tape");
  }();
  return path;
}

int Spawn(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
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

// The GIF's size, and its size over the one gifsicle -O3 makes of the same frames.
void SizeCounters(benchmark::State& state, const std::string& gif) {
  const auto size = static_cast<double>(std::filesystem::file_size(gif));
  state.counters["gif_KB"] = size / 1024;
  if (Spawn({"gifsicle", "-O3", gif, "-o", "optimized.gif"}) != 0) {
    state.SkipWithError("gifsicle failed (is it installed?)");
    return;
  }
  state.counters["vs_gifsicle"] =
      size / static_cast<double>(std::filesystem::file_size("optimized.gif"));
}

void BM_PlayHourToTimelapse(benchmark::State& state) {
  const std::string& tape = HourTapePath();
  for (auto _ : state) {
    if (Spawn({TINTWELL_TINT12, "--play", tape, "--timelapse", "hour.gif"}) != 0)
      state.SkipWithError("the tape failed");
  }
  SizeCounters(state, "hour.gif");
}
BENCHMARK(BM_PlayHourToTimelapse)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The guide's timelapse, made as `make docs-pictures` makes it.
void BM_HouseTimelapse(benchmark::State& state) {
  for (auto _ : state) {
    if (Spawn({TINTWELL_TINT12, "--play", TINTWELL_HOUSE_TAPE, "--timelapse", "house.gif",
               "--timelapse-pointer"}) != 0)
      state.SkipWithError("the tape failed");
  }
  SizeCounters(state, "house.gif");
}
BENCHMARK(BM_HouseTimelapse)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The light TINT13 session into a timelapse of an hour, as the window shows it or raw.
void PlayTape13ToTimelapse(benchmark::State& state, bool raw) {
  const std::string& tape = Tape13Path();
  std::vector<std::string> args{TINTWELL_TINT13,       "--play", tape, "--timelapse", "t13.gif",
                                "--timelapse-seconds", "3600"};
  if (raw) args.push_back("--timelapse-raw");
  for (auto _ : state) {
    if (Spawn(args) != 0) state.SkipWithError("the tape failed");
  }
  state.counters["gif_KB"] = static_cast<double>(std::filesystem::file_size("t13.gif")) / 1024;
}

void BM_Tape13ToLongTimelapseShown(benchmark::State& state) {
  PlayTape13ToTimelapse(state, false);
}
BENCHMARK(BM_Tape13ToLongTimelapseShown)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

void BM_Tape13ToLongTimelapseRaw(benchmark::State& state) {
  PlayTape13ToTimelapse(state, true);
}
BENCHMARK(BM_Tape13ToLongTimelapseRaw)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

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
      Figure{"a light TINT13 session into an hour's timelapse, 4:3 against raw",
             "BM_Tape13ToLongTimelapseShown", "BM_Tape13ToLongTimelapseRaw", "<= 2x"},
      Figure{"the hour played keeping the window's session, against without",
             "BM_PlayHourKeepingTheSession", "BM_PlayHourInProcess", "<= 1.2x"},
      Figure{"Ctrl+F6 on the kept hour, against a screenshot", "BM_CtrlF6OfTheKeptHour",
             "BM_ScreenshotOfTheHour", "<= 500x"},
      Figure{"thinning the kept hour once, against a screenshot", "BM_ThinTheKeptHour",
             "BM_ScreenshotOfTheHour", "<= 30x"},
  };
}
