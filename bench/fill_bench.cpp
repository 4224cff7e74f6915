// Flood fill against OpenCV's cv::floodFill (4-connected) on the same 640 x 480 pictures: an
// empty screen, 30% of the pixels in the border colour at random, a maze of one-pixel corridors
// and walls, and a comb of walls that sends the fill up and down every corridor. The region is
// the same for both: the border colour is 15 and every other pixel starts as 0, so the pixels
// connected to the seed that are not 15 are the ones of the seed's colour.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <opencv2/imgproc.hpp>
#include <random>
#include <utility>
#include <vector>

#include "devices/device.h"
#include "figures.h"

namespace tw {
namespace {

constexpr int kBorder = 15;

struct QuietHost : Host {
  void Tick(Device&) override {}
};

struct Picture {
  std::vector<uint8_t> pixels;
  int seedX;
  int seedY;
};

Picture Empty() {
  return {std::vector<uint8_t>(640 * 480, 0), 320, 240};
}

Picture RandomBorder() {
  Picture p = Empty();
  std::mt19937 random(12345);
  for (uint8_t& px : p.pixels) px = random() % 10 < 3 ? kBorder : 0;
  p.pixels[240 * 640 + 320] = 0;
  return p;
}

// A maze carved from solid wall: cells at odd coordinates, one-pixel corridors between them.
Picture Maze() {
  Picture p{std::vector<uint8_t>(640 * 480, kBorder), 1, 1};
  const int cellsX = 319, cellsY = 239;
  std::vector<bool> seen(static_cast<size_t>(cellsX * cellsY), false);
  std::mt19937 random(6789);
  std::vector<std::pair<int, int>> stack{{0, 0}};
  seen[0] = true;
  const auto open = [&](int x, int y) { p.pixels[static_cast<size_t>(y) * 640 + x] = 0; };
  open(1, 1);
  while (!stack.empty()) {
    const auto [cx, cy] = stack.back();
    std::pair<int, int> next[4];
    int n = 0;
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& s : steps) {
      const int nx = cx + s[0], ny = cy + s[1];
      if (nx >= 0 && ny >= 0 && nx < cellsX && ny < cellsY &&
          !seen[static_cast<size_t>(ny * cellsX + nx)]) {
        next[n++] = {nx, ny};
      }
    }
    if (n == 0) {
      stack.pop_back();
      continue;
    }
    const auto [nx, ny] = next[random() % static_cast<unsigned>(n)];
    seen[static_cast<size_t>(ny * cellsX + nx)] = true;
    open(2 * nx + 1, 2 * ny + 1);
    open(cx + nx + 1, cy + ny + 1);  // the wall between the two cells
    stack.push_back({nx, ny});
  }
  return p;
}

// Walls every fourth column, open alternately at the bottom and at the top.
Picture Comb() {
  Picture p = Empty();
  p.seedX = 0;
  p.seedY = 0;
  for (int x = 4; x < 640; x += 4) {
    const int top = (x / 4) % 2 ? 0 : 3;
    const int bottom = (x / 4) % 2 ? 476 : 479;
    for (int y = top; y <= bottom; ++y) p.pixels[static_cast<size_t>(y) * 640 + x] = kBorder;
  }
  return p;
}

void Fill(benchmark::State& state, Picture (*make)()) {
  QuietHost host;
  Device dev(kEdition12, host);
  const Picture picture = make();
  dev.pixels = picture.pixels;
  int paint = 1;
  for (auto _ : state) {
    FloodFill(dev, picture.seedX, picture.seedY, paint, kBorder);
    paint = paint % 14 + 1;  // a new colour each time, so every round paints the whole region
    benchmark::DoNotOptimize(dev.pixels.data());
  }
}

void OpenCvFill(benchmark::State& state, Picture (*make)()) {
  Picture picture = make();
  cv::Mat image(480, 640, CV_8UC1, picture.pixels.data());
  int paint = 1;
  for (auto _ : state) {
    cv::floodFill(image, cv::Point(picture.seedX, picture.seedY), cv::Scalar(paint), nullptr,
                  cv::Scalar(), cv::Scalar(), 4);
    paint = paint % 14 + 1;
    benchmark::DoNotOptimize(picture.pixels.data());
  }
}

BENCHMARK_CAPTURE(Fill, empty, Empty)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OpenCvFill, empty, Empty)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Fill, random30, RandomBorder)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OpenCvFill, random30, RandomBorder)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Fill, maze, Maze)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OpenCvFill, maze, Maze)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Fill, comb, Comb)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OpenCvFill, comb, Comb)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw

std::vector<tw::bench::Figure> tw::bench::BenchFigures() {
  return {
      Figure{"flood fill / cv::floodFill, empty screen", "Fill/empty", "OpenCvFill/empty",
             "<= 0.8x"},
      Figure{"flood fill / cv::floodFill, 30% random border pixels", "Fill/random30",
             "OpenCvFill/random30", "<= 0.6x"},
      Figure{"flood fill / cv::floodFill, 1-pixel maze", "Fill/maze", "OpenCvFill/maze", "<= 0.6x"},
      Figure{"flood fill / cv::floodFill, comb", "Fill/comb", "OpenCvFill/comb", "<= 0.6x"},
  };
}
