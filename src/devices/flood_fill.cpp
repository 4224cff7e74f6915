// Flood fill: every pixel 4-connected to the seed that is not in the border colour gets the paint
// colour. Pixels that already have the paint colour are painted through like any other, so a
// separate mark records which pixels are done. The fill works span by span with a stack of
// spans still to look at; it never recurses and allocates nothing per pixel.
#include <cstdint>
#include <vector>

#include "devices/device.h"

namespace tw {

namespace {

// A run of filled pixels on row y, x from left to right; the row y + dir still has to be looked
// at between left and right.
struct Span {
  int left;
  int right;
  int y;
  int dir;
};

struct Region {
  Device& dev;
  uint8_t paint;
  uint8_t border;
  std::vector<uint64_t> done;  // one bit a pixel
  std::vector<Span> pending;

  bool Open(int x, int y) const {
    const size_t i = static_cast<size_t>(y) * dev.width + x;
    return dev.pixels[i] != border && !(done[i >> 6] >> (i & 63) & 1);
  }

  // Paints the widest open run on row y through (x, y), which is open; returns its ends.
  void PaintRun(int x, int y, int& left, int& right) {
    left = x;
    while (left > 0 && Open(left - 1, y)) --left;
    right = x;
    while (right + 1 < dev.width && Open(right + 1, y)) ++right;
    const size_t row = static_cast<size_t>(y) * dev.width;
    for (int i = left; i <= right; ++i) {
      const size_t p = row + i;
      dev.pixels[p] = paint;
      done[p >> 6] |= uint64_t{1} << (p & 63);
    }
  }

  void Push(int left, int right, int y, int dir) {
    if (y + dir >= 0 && y + dir < dev.height) pending.push_back({left, right, y, dir});
  }

  // Looks at the row beyond a span and paints every open run that touches it. A run that sticks
  // out past the span's ends may turn back (a U bend), so the row behind it is looked at there.
  void Scan(const Span& s) {
    const int y = s.y + s.dir;
    int x = s.left;
    while (x <= s.right) {
      if (!Open(x, y)) {
        ++x;
        continue;
      }
      int left;
      int right;
      PaintRun(x, y, left, right);
      Push(left, right, y, s.dir);
      if (left < s.left) Push(left, s.left - 1, y, -s.dir);
      if (right > s.right) Push(s.right + 1, right, y, -s.dir);
      x = right + 2;  // right + 1 is closed
    }
  }
};

}  // namespace

void FloodFill(Device& dev, int x, int y, int paint, int border) {
  StepBoundary(dev);
  if (!OnScreen(dev, x, y)) return;
  Region region{dev,
                ScreenColour(dev, paint),
                ScreenColour(dev, border),
                std::vector<uint64_t>((dev.pixels.size() + 63) / 64, 0),
                {}};
  if (!region.Open(x, y)) return;
  region.pending.reserve(256);
  int left;
  int right;
  region.PaintRun(x, y, left, right);
  region.Push(left, right, y, 1);
  region.Push(left, right, y, -1);
  while (!region.pending.empty()) {
    const Span s = region.pending.back();
    region.pending.pop_back();
    region.Scan(s);
  }
}

}  // namespace tw
