// Flood fill over a whole empty 640 x 480 screen (the border colour nowhere on it), and over a
// comb of walls that sends the fill up and down every corridor.
#include <benchmark/benchmark.h>

#include "devices/device.h"

namespace tw {
namespace {

struct QuietHost : Host {
  void Tick(Device&) override {}
};

void BM_FloodFillEmptyScreen(benchmark::State& state) {
  QuietHost host;
  Device dev(kEdition12, host);
  int paint = 1;
  for (auto _ : state) {
    FloodFill(dev, 320, 240, paint, 15);
    paint = paint % 14 + 1;  // a new colour each time, so every round paints every pixel
    benchmark::DoNotOptimize(dev.pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * 640 * 480);
}
BENCHMARK(BM_FloodFillEmptyScreen)->Unit(benchmark::kMicrosecond);

void BM_FloodFillComb(benchmark::State& state) {
  QuietHost host;
  Device dev(kEdition12, host);
  for (int x = 4; x < 640; x += 4) {
    if ((x / 4) % 2) {
      DrawLine(dev, x, 0, x, 476, 15);
    } else {
      DrawLine(dev, x, 3, x, 479, 15);
    }
  }
  int paint = 1;
  for (auto _ : state) {
    FloodFill(dev, 0, 0, paint, 15);
    paint = paint % 14 + 1;
    benchmark::DoNotOptimize(dev.pixels.data());
  }
}
BENCHMARK(BM_FloodFillComb)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw
