// What the host session costs a host: the check before each key or press when nothing changed,
// the same with a pencil dot to record, and an undo and redo of a whole-picture step, against the
// plain compare of two 640 x 480 screens as the baseline.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "devices/device.h"
#include "hosts/common/session/host_session.h"

namespace tw {
namespace {

struct QuietHost : Host {
  void Tick(Device&) override {}
};

void BM_CompareTwoScreens(benchmark::State& state) {
  std::vector<uint8_t> a(640 * 480, 3), b(640 * 480, 3);
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::memcmp(a.data(), b.data(), a.size()));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CompareTwoScreens)->Unit(benchmark::kMicrosecond);

// A press of the left button through the session (which takes the checkpoint), let go at once.
void PressAndLetGo(HostSession& session, Device& dev) {
  SessionMouse(session, dev, 0, 0, 1);
  SetMouse(dev, 0, 0, 0);
}

void BM_CheckpointAtAPressNothingChanged(benchmark::State& state) {
  QuietHost host;
  Device dev(kEdition12, host);
  HostSession session(kEdition12);
  ReportEditing(dev, true, "BENCH");
  FillBox(dev, 1, 19, 638, 478, 3);
  PressAndLetGo(session, dev);
  for (auto _ : state) {
    PressAndLetGo(session, dev);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CheckpointAtAPressNothingChanged)->Unit(benchmark::kMicrosecond);

void BM_CheckpointAtAPressAfterADot(benchmark::State& state) {
  QuietHost host;
  Device dev(kEdition12, host);
  HostSession session(kEdition12);
  ReportEditing(dev, true, "BENCH");
  int colour = 1;
  for (auto _ : state) {
    SetPixel(dev, 300, 200, colour);
    colour = colour % 15 + 1;
    PressAndLetGo(session, dev);
  }
}
BENCHMARK(BM_CheckpointAtAPressAfterADot)->Unit(benchmark::kMicrosecond);

void BM_UndoAndRedoTheWholePicture(benchmark::State& state) {
  QuietHost host;
  Device dev(kEdition12, host);
  HostSession session(kEdition12);
  ReportEditing(dev, true, "BENCH");
  FillBox(dev, 1, 19, 638, 478, 3);
  PressAndLetGo(session, dev);
  for (auto _ : state) {
    RunHostCommand(session, dev, HostCommand::Undo);
    RunHostCommand(session, dev, HostCommand::Redo);
  }
}
BENCHMARK(BM_UndoAndRedoTheWholePicture)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw
