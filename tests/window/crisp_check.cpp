// Whether the X display shows a screenshot of the program crisply at a place: every pixel of the
// display whose square lies wholly inside one screen pixel's area shows that screen pixel's colour
// exactly (only the pixels an edge between two screen pixels runs through may mix the two), and
// the bars beside the place are black.
//   tintwell_crisp_check SHOT.png X Y WIDTH HEIGHT [SKIP_X SKIP_Y SKIP_W SKIP_H]
// SHOT.png is the program's own screenshot (the screen without the pointer); X Y WIDTH HEIGHT is
// where on the display the screen is to be shown; the optional area (in screen pixels) is left
// out, for the pointer. Exit status 0 when it holds, 1 when not, 2 for a bad call.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "display_pixels.h"
#include "hosts/png/png_read.h"

namespace {

struct Area {
  int x = 0, y = 0, w = 0, h = 0;
  bool Holds(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// The screen pixel whose area holds the display pixel's whole square along one axis, or -1 when
// an edge runs through it. Screen pixel s spans [s * shown / pixels, (s + 1) * shown / pixels).
int Inside(int offset, int shown, int pixels) {
  const long s = static_cast<long>(offset) * pixels / shown;
  const long end = (s + 1) * shown;  // in units of 1 / pixels
  return static_cast<long>(offset + 1) * pixels <= end ? static_cast<int>(s) : -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6 && argc != 10) {
    std::fprintf(stderr, "usage: tintwell_crisp_check SHOT.png X Y W H [SX SY SW SH]\n");
    return 2;
  }
  tw::PngPicture shot;
  std::string error;
  if (!tw::ReadPng(argv[1], nullptr, shot, error)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
    return 2;
  }
  const Area place{std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5])};
  Area skip;
  if (argc == 10)
    skip = {std::atoi(argv[6]), std::atoi(argv[7]), std::atoi(argv[8]), std::atoi(argv[9])};
  tw::window::DisplayPixels display;
  if (!display.Open()) {
    std::fprintf(stderr, "no display\n");
    return 2;
  }
  if (!display.Read()) {
    std::fprintf(stderr, "cannot read the display\n");
    return 2;
  }
  long exact = 0, mixed = 0, wrong = 0;
  for (int y = 0; y < display.height(); ++y) {
    for (int x = 0; x < display.width(); ++x) {
      const unsigned long pixel = display.At(x, y);
      const tw::Rgb shown{static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
                          static_cast<uint8_t>(pixel)};
      tw::Rgb expected{0, 0, 0};
      if (place.Holds(x, y)) {
        const int sx = Inside(x - place.x, place.w, shot.width);
        const int sy = Inside(y - place.y, place.h, shot.height);
        if (sx < 0 || sy < 0) {
          ++mixed;
          continue;
        }
        if (skip.Holds(sx, sy)) continue;
        expected = shot.pixels[static_cast<size_t>(sy) * shot.width + sx];
      } else if (x < place.x - 1 || x > place.x + place.w || y < place.y - 1 ||
                 y > place.y + place.h) {
        // The bars; the row and column next to the place are left to the scaling.
      } else {
        continue;
      }
      if (shown == expected) {
        ++exact;
        continue;
      }
      if (wrong++ < 5) {
        std::fprintf(stderr, "display pixel (%d,%d) is %d,%d,%d, not %d,%d,%d\n", x, y, shown[0],
                     shown[1], shown[2], expected[0], expected[1], expected[2]);
      }
    }
  }
  std::printf("%ld exact, %ld on an edge, %ld wrong\n", exact, mixed, wrong);
  return wrong == 0 && exact > 0 ? 0 : 1;
}
