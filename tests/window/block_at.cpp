// The block of one colour the X display shows at a point: the run of that colour along the
// point's row and along its column, for the zoom test.
//   tintwell_block_at X Y
// prints "LEFT TOP WIDTH HEIGHT RRGGBB" in the display's pixels. Exit status 0, 2 for a bad call.
#include <cstdio>
#include <cstdlib>

#include "display_pixels.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tintwell_block_at X Y\n");
    return 2;
  }
  const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
  tw::window::DisplayPixels display;
  if (!display.Open()) {
    std::fprintf(stderr, "no display\n");
    return 2;
  }
  const int w = display.width(), h = display.height();
  if (x < 0 || y < 0 || x >= w || y >= h) {
    std::fprintf(stderr, "%d,%d is off the display\n", x, y);
    return 2;
  }
  if (!display.Read()) {
    std::fprintf(stderr, "cannot read the display\n");
    return 2;
  }
  const auto at = [&](int px, int py) { return display.At(px, py); };
  const unsigned long colour = at(x, y);
  int left = x, right = x, top = y, bottom = y;
  while (left > 0 && at(left - 1, y) == colour) --left;
  while (right + 1 < w && at(right + 1, y) == colour) ++right;
  while (top > 0 && at(x, top - 1) == colour) --top;
  while (bottom + 1 < h && at(x, bottom + 1) == colour) ++bottom;
  std::printf("%d %d %d %d %06lx\n", left, top, right - left + 1, bottom - top + 1, colour);
  return 0;
}
