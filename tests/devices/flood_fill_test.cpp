// Flood fill: what the region is, what stops it, and awkward shapes checked against a plain
// pixel-by-pixel search of the same region.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "devices/device.h"
#include "test_host.h"

namespace tw {
namespace {

int At(const Device& dev, int x, int y) {
  return dev.pixels[static_cast<size_t>(y) * dev.width + x];
}

// The screen as the fill should leave it: a breadth-first search through 4-connected pixels that
// are not the border colour, one pixel at a time.
std::vector<uint8_t> Expected(const Device& dev, int sx, int sy, uint8_t paint, uint8_t border) {
  std::vector<uint8_t> out = dev.pixels;
  std::vector<char> seen(out.size(), 0);
  auto index = [&](int x, int y) { return static_cast<size_t>(y) * dev.width + x; };
  if (out[index(sx, sy)] == border) return out;
  std::deque<std::pair<int, int>> todo{{sx, sy}};
  seen[index(sx, sy)] = 1;
  while (!todo.empty()) {
    auto [x, y] = todo.front();
    todo.pop_front();
    out[index(x, y)] = paint;
    const std::pair<int, int> next[] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
    for (auto [nx, ny] : next) {
      if (nx < 0 || ny < 0 || nx >= dev.width || ny >= dev.height) continue;
      const size_t i = index(nx, ny);
      if (!seen[i] && dev.pixels[i] != border) {
        seen[i] = 1;
        todo.push_back({nx, ny});
      }
    }
  }
  return out;
}

size_t Differences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  size_t n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

struct FillFixture : ::testing::Test {
  TestHost host;
  Device dev{kEdition12, host};
};

TEST_F(FillFixture, PaintsTheInsideOfABorderAndNothingElse) {
  FillBox(dev, 0, 0, 639, 479, 6);
  DrawBox(dev, 10, 10, 50, 40, 4);
  FillBox(dev, 11, 11, 49, 39, 0);
  FloodFill(dev, 20, 20, 2, 4);
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 60; ++x) {
      const bool inside = x > 10 && x < 50 && y > 10 && y < 40;
      const bool edge = !inside && x >= 10 && x <= 50 && y >= 10 && y <= 40;
      ASSERT_EQ(At(dev, x, y), inside ? 2 : edge ? 4 : 6) << x << "," << y;
    }
  }
}

TEST_F(FillFixture, PixelsOfThePaintColourOrAnyOtherDoNotStopIt) {
  DrawBox(dev, 10, 10, 50, 40, 4);
  DrawLine(dev, 30, 11, 30, 39, 2);  // a wall of the paint colour across the inside
  DrawLine(dev, 40, 11, 40, 39, 7);  // and one of another colour
  FloodFill(dev, 20, 20, 2, 4);
  for (int y = 11; y < 40; ++y) {
    for (int x = 11; x < 50; ++x) ASSERT_EQ(At(dev, x, y), 2) << x << "," << y;
  }
  EXPECT_EQ(At(dev, 5, 5), 0);
}

TEST_F(FillFixture, NothingIsPaintedFromABorderOrOffTheScreen) {
  FillBox(dev, 100, 100, 200, 200, 4);
  const std::vector<uint8_t> before = dev.pixels;
  const std::pair<int, int> seeds[] = {{150, 150}, {-1, 0}, {640, 10}, {0, 480}, {5, -3}};
  for (auto [x, y] : seeds) {
    FloodFill(dev, x, y, 2, 4);
    EXPECT_EQ(dev.pixels, before) << x << "," << y;
  }
}

TEST_F(FillFixture, TheWholeScreenWhenTheBorderColourIsAbsent) {
  DrawLine(dev, 0, 0, 639, 479, 3);
  FloodFill(dev, 320, 0, 9, 12);
  EXPECT_EQ(Differences(dev.pixels, std::vector<uint8_t>(dev.pixels.size(), 9)), 0u);
}

TEST_F(FillFixture, PaintInTheBorderColourFillsUpToTheBorder) {
  DrawBox(dev, 10, 10, 50, 40, 4);
  FloodFill(dev, 20, 20, 4, 4);
  EXPECT_EQ(At(dev, 30, 30), 4);
  EXPECT_EQ(At(dev, 5, 5), 0);
  EXPECT_EQ(At(dev, 51, 20), 0);
}

TEST_F(FillFixture, ColoursGoThroughTheScreenMapping) {
  DrawBox(dev, 10, 10, 50, 40, 15);
  FloodFill(dev, 20, 20, 256 + 2, 200);  // border 200 shows as 15 here, paint as 2
  EXPECT_EQ(At(dev, 20, 20), 2);
  EXPECT_EQ(At(dev, 5, 5), 0);
}

// Shapes whose region doubles back on itself, above and below the seed's row, so that a fill
// that only looks onward from each span misses whole corridors.
void Spiral(Device& dev) {
  int left = 4, top = 4, right = 635, bottom = 475;
  while (right - left > 8 && bottom - top > 8) {
    DrawLine(dev, left, top, right, top, 4);
    DrawLine(dev, right, top, right, bottom, 4);
    DrawLine(dev, right, bottom, left, bottom, 4);
    DrawLine(dev, left, bottom, left, top + 4, 4);
    DrawLine(dev, left, top + 4, left + 4, top + 4, 4);
    left += 4;
    top += 8;
    right -= 4;
    bottom -= 4;
    left += 4;
  }
}

void Comb(Device& dev) {
  // Upright walls hanging from the top and standing on the bottom in turn: one long corridor.
  for (int x = 6; x < 640; x += 6) {
    if ((x / 6) % 2) {
      DrawLine(dev, x, 0, x, 470, 4);
    } else {
      DrawLine(dev, x, 9, x, 479, 4);
    }
  }
}

void Noise(Device& dev) {
  uint32_t s = 12345;
  for (uint8_t& p : dev.pixels) {
    s = s * 1103515245u + 12345u;
    p = ((s >> 16) % 100) < 42 ? 4 : static_cast<uint8_t>((s >> 8) % 3);
  }
}

void DiagonalWalls(Device& dev) {
  // Lines only meet corner to corner; a 4-connected fill must not slip through them.
  for (int i = -480; i < 640; i += 20) DrawLine(dev, i, 0, i + 479, 479, 4);
  for (int i = 0; i < 1120; i += 37) DrawLine(dev, i, 0, i - 479, 479, 4);
}

TEST(FloodFillShapes, MatchesAPixelByPixelSearch) {
  struct Case {
    std::string name;
    std::function<void(Device&)> draw;
    int x, y;
  };
  const Case cases[] = {
      {"spiral", Spiral, 2, 2},
      {"spiral centre", Spiral, 320, 240},
      {"comb", Comb, 2, 2},
      {"comb far end", Comb, 637, 475},
      {"noise", Noise, 0, 0},
      {"noise middle", Noise, 321, 239},
      {"diagonal walls", DiagonalWalls, 300, 240},
  };
  for (const Case& k : cases) {
    TestHost host;
    Device dev(kEdition12, host);
    k.draw(dev);
    if (At(dev, k.x, k.y) == 4) dev.pixels[static_cast<size_t>(k.y) * 640 + k.x] = 0;
    const std::vector<uint8_t> want = Expected(dev, k.x, k.y, 2, 4);
    FloodFill(dev, k.x, k.y, 2, 4);
    EXPECT_EQ(Differences(dev.pixels, want), 0u) << k.name;
  }
}

TEST(FloodFillShapes, Mode13UsesAllItsColours) {
  TestHost host;
  Device dev(kEdition13, host);
  DrawBox(dev, 0, 0, 319, 199, 200);
  DrawBox(dev, 100, 50, 200, 150, 201);
  FloodFill(dev, 150, 100, 250, 200);  // 201 is not the border: painted through
  EXPECT_EQ(At(dev, 150, 100), 250);
  EXPECT_EQ(At(dev, 100, 50), 250);
  EXPECT_EQ(At(dev, 0, 0), 200);
}

}  // namespace
}  // namespace tw
