// Pixels, lines, boxes and the step boundary at the start of every drawing operation.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "devices/device.h"
#include "devices/fill_bytes.h"
#include "test_host.h"

namespace tw {
namespace {

int At(const Device& dev, int x, int y) {
  return dev.pixels[static_cast<size_t>(y) * dev.width + x];
}

struct DrawFixture : ::testing::Test {
  TestHost host;
  Device dev{kEdition12, host};
  std::vector<int> errors;
  void SetUp() override {
    InstallErrorHandler(dev, [this](int code) { errors.push_back(code); });
  }
};

// ---- pixels and colours -------------------------------------------------------------------

TEST_F(DrawFixture, GetPixelIsMinusOneOffTheScreen) {
  FillBox(dev, 0, 0, 639, 479, 6);
  const std::pair<int, int> cases[] = {{-1, 0}, {0, -1}, {640, 0}, {0, 480}, {INT_MIN, INT_MAX}};
  for (auto [x, y] : cases) EXPECT_EQ(GetPixel(dev, x, y), -1) << x << "," << y;
  EXPECT_EQ(GetPixel(dev, 639, 479), 6);
  EXPECT_EQ(GetPixel(dev, 0, 0), 6);
}

TEST_F(DrawFixture, SetPixelWithoutColourUsesTheTextColourAndIgnoresOffScreen) {
  SetTextColour(dev, 9);
  SetPixel(dev, 3, 4);
  SetPixel(dev, -1, 4);
  SetPixel(dev, 640, 479, 2);
  EXPECT_EQ(Painted(dev), (Points{{3, 4}}));
  EXPECT_EQ(At(dev, 3, 4), 9);
}

TEST(DrawColours, LowEightBitsCountAndSixteenColourModesCapAtFifteen) {
  struct Case {
    const EditionProfile* edition;
    int colour;
    int shown;
  };
  const Case cases[] = {
      {&kEdition13, 200, 200}, {&kEdition13, 256 + 3, 3}, {&kEdition13, -1, 255},
      {&kEdition12, 200, 15},  {&kEdition12, 256 + 3, 3}, {&kEdition12, 15, 15},
      {&kEdition9, 16, 15},    {&kEdition9, 512 + 7, 7},  {&kEdition9, -256, 0},
  };
  // Each drawing operation takes its colour the same way.
  const std::vector<std::function<void(Device&, int)>> operations = {
      [](Device& d, int c) { SetPixel(d, 5, 5, c); },
      [](Device& d, int c) { DrawLine(d, 5, 5, 5, 5, c); },
      [](Device& d, int c) { DrawBox(d, 5, 5, 5, 5, c); },
      [](Device& d, int c) { FillBox(d, 5, 5, 5, 5, c); },
      [](Device& d, int c) { DrawEllipse(d, 5, 5, 0.0, c, 1.0); },
      [](Device& d, int c) { FloodFill(d, 5, 5, c, 99); },
  };
  for (const Case& k : cases) {
    for (size_t op = 0; op < operations.size(); ++op) {
      TestHost host;
      Device dev(*k.edition, host);
      if (op == operations.size() - 1) FillBox(dev, 0, 0, 639, 479, 1);  // a region to flood
      operations[op](dev, k.colour);
      EXPECT_EQ(GetPixel(dev, 5, 5), k.shown)
          << "mode " << k.edition->mode << " colour " << k.colour << " operation " << op;
    }
  }
}

// ---- lines ---------------------------------------------------------------------------------

struct LineCase {
  int x1, y1, x2, y2;
};

const LineCase kLines[] = {
    {3, 3, 3, 3},      // a single point
    {10, 5, 30, 5},    // horizontal
    {30, 40, 30, 5},   // vertical, upwards
    {0, 0, 50, 17},    // shallow
    {50, 17, 0, 0},    // the same, backwards
    {5, 60, 22, 0},    // steep, up and to the right
    {40, 40, 0, 80},   // diagonal, down and to the left
    {100, 7, 20, 10},  // nearly flat, right to left
    {7, 100, 10, 20},  // nearly upright, bottom to top
};

TEST(DrawLine, OnePixelPerStepNearTheIdealLineBothEndsIncluded) {
  for (const LineCase& k : kLines) {
    TestHost host;
    Device dev(kEdition12, host);
    DrawLine(dev, k.x1, k.y1, k.x2, k.y2, 12);
    const Points got = Painted(dev);
    const int dx = k.x2 - k.x1;
    const int dy = k.y2 - k.y1;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    SCOPED_TRACE(testing::Message() << k.x1 << "," << k.y1 << " - " << k.x2 << "," << k.y2);
    EXPECT_EQ(got.size(), static_cast<size_t>(steps + 1));
    EXPECT_TRUE(got.count({k.x1, k.y1}));
    EXPECT_TRUE(got.count({k.x2, k.y2}));
    for (auto [x, y] : got) {
      // Distance along the minor axis from the ideal line is at most half a pixel.
      if (std::abs(dx) >= std::abs(dy)) {
        const double ideal = k.y1 + (steps == 0 ? 0.0 : double(dy) * (x - k.x1) / dx);
        EXPECT_LE(std::abs(y - ideal), 0.5) << x << "," << y;
      } else {
        const double ideal = k.x1 + double(dx) * (y - k.y1) / dy;
        EXPECT_LE(std::abs(x - ideal), 0.5) << x << "," << y;
      }
      // Every pixel but the ends has a neighbour on both sides: the line has no gap.
      int neighbours = 0;
      for (int ny = y - 1; ny <= y + 1; ++ny) {
        for (int nx = x - 1; nx <= x + 1; ++nx) {
          if ((nx != x || ny != y) && got.count({nx, ny})) ++neighbours;
        }
      }
      const bool end = (x == k.x1 && y == k.y1) || (x == k.x2 && y == k.y2);
      if (steps > 0) {
        EXPECT_GE(neighbours, end ? 1 : 2) << x << "," << y;
      }
    }
  }
}

TEST(DrawLine, ALineAndItsReverseCoverTheSamePixels) {
  for (const LineCase& k : kLines) {
    TestHost host;
    Device forward(kEdition12, host);
    Device backward(kEdition12, host);
    DrawLine(forward, k.x1, k.y1, k.x2, k.y2, 1);
    DrawLine(backward, k.x2, k.y2, k.x1, k.y1, 1);
    EXPECT_EQ(Painted(forward), Painted(backward)) << k.x1 << "," << k.y1;
  }
}

TEST(DrawLine, ClippingKeepsThePixelsOfTheWholeLine) {
  // The same line drawn 200 pixels further right and down lies wholly on the screen; the part of
  // the clipped one that shows must match it pixel for pixel.
  const LineCase cases[] = {{-150, -40, 300, 130}, {-30, 170, 90, -190}, {-200, -200, 100, 100}};
  for (const LineCase& k : cases) {
    TestHost host;
    Device clipped(kEdition12, host);
    Device whole(kEdition12, host);
    DrawLine(clipped, k.x1, k.y1, k.x2, k.y2, 3);
    DrawLine(whole, k.x1 + 200, k.y1 + 200, k.x2 + 200, k.y2 + 200, 3);
    int shown = 0;
    for (int y = 0; y < 280; ++y) {
      for (int x = 0; x < 440; ++x) {
        ASSERT_EQ(At(clipped, x, y), At(whole, x + 200, y + 200)) << x << "," << y;
        shown += At(clipped, x, y) != 0;
      }
    }
    EXPECT_GT(shown, 0);
  }
}

TEST_F(DrawFixture, LinesBetweenFarOffPointsAreClippedNotLost) {
  DrawLine(dev, INT_MIN, 5, INT_MAX, 5, 2);                            // the whole of row 5
  DrawLine(dev, -1000000000, -1000000000, 1000000000, 1000000000, 4);  // the diagonal
  DrawLine(dev, -5, -5, -100, 900, 7);                                 // never on the screen
  for (int x = 0; x < 640; ++x) EXPECT_EQ(At(dev, x, 5), x == 5 ? 4 : 2) << x;
  for (int i = 0; i < 480; ++i) EXPECT_EQ(At(dev, i, i), 4) << i;
  EXPECT_EQ(Painted(dev).size(), 640u + 479u);
}

// ---- boxes ---------------------------------------------------------------------------------

// Every run length that each way of storing a run takes, at every start within a wide store:
// exactly the run's bytes change.
TEST(FillBytes, EveryLengthAtEveryAlignmentSetsExactlyItsBytes) {
  std::vector<uint8_t> memory(256);
  for (size_t length = 0; length <= 130; ++length) {
    for (size_t start = 0; start < 32; ++start) {
      std::fill(memory.begin(), memory.end(), uint8_t{0xA5});
      FillBytes(memory.data() + 64 + start, 7, length);
      for (size_t i = 0; i < memory.size(); ++i) {
        const bool inside = i >= 64 + start && i < 64 + start + length;
        ASSERT_EQ(memory[i], inside ? 7 : 0xA5)
            << "length " << length << ", start " << start << ", byte " << i;
      }
    }
  }
}

TEST(Boxes, CornersInAnyOrderBothIncluded) {
  const LineCase orders[] = {
      {10, 20, 15, 23}, {15, 23, 10, 20}, {10, 23, 15, 20}, {15, 20, 10, 23}};
  for (const LineCase& k : orders) {
    TestHost host;
    Device filled(kEdition12, host);
    Device outlined(kEdition12, host);
    FillBox(filled, k.x1, k.y1, k.x2, k.y2, 5);
    DrawBox(outlined, k.x1, k.y1, k.x2, k.y2, 5);
    Points area;
    Points edge;
    for (int y = 20; y <= 23; ++y) {
      for (int x = 10; x <= 15; ++x) {
        area.insert({x, y});
        if (x == 10 || x == 15 || y == 20 || y == 23) edge.insert({x, y});
      }
    }
    EXPECT_EQ(Painted(filled), area) << k.x1 << "," << k.y1;
    EXPECT_EQ(Painted(outlined), edge) << k.x1 << "," << k.y1;
  }
}

TEST(Boxes, FlatAndSinglePixelBoxes) {
  TestHost host;
  Device dev(kEdition12, host);
  DrawBox(dev, 30, 8, 20, 8, 1);    // one row
  DrawBox(dev, 50, 50, 50, 50, 1);  // one pixel
  Points want{{50, 50}};
  for (int x = 20; x <= 30; ++x) want.insert({x, 8});
  EXPECT_EQ(Painted(dev), want);
}

TEST(Boxes, ClippedToTheScreen) {
  // The status bar clear covers x 0..639 in every edition; in mode 13 only 320 columns show.
  TestHost host;
  Device small(kEdition13, host);
  FillBox(small, 0, 0, 319, 199, 9);
  FillBox(small, 0, 0, 639, 17, 0);
  for (int y = 0; y < 200; ++y) EXPECT_EQ(At(small, 319, y), y <= 17 ? 0 : 9) << y;

  Device dev(kEdition12, host);
  FillBox(dev, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 3);
  EXPECT_EQ(Painted(dev).size(), 640u * 480u);

  Device outline(kEdition12, host);
  DrawBox(outline, -10, 5, 20, 600, 4);  // left and bottom edges lie off the screen
  Points want;
  for (int x = 0; x <= 20; ++x) want.insert({x, 5});
  for (int y = 5; y < 480; ++y) want.insert({20, y});
  EXPECT_EQ(Painted(outline), want);
}

// ---- the step boundary ---------------------------------------------------------------------

TEST(StepBoundary, APendingTrapRunsBeforeTheOperationDraws) {
  const std::vector<std::pair<std::string, std::function<void(Device&)>>> operations = {
      {"SetPixel", [](Device& d) { SetPixel(d, 5, 5, 2); }},
      {"DrawLine", [](Device& d) { DrawLine(d, 0, 5, 9, 5, 2); }},
      {"DrawBox", [](Device& d) { DrawBox(d, 5, 5, 9, 9, 2); }},
      {"FillBox", [](Device& d) { FillBox(d, 0, 0, 9, 9, 2); }},
      {"DrawEllipse", [](Device& d) { DrawEllipse(d, 5, 5, 0.0, 2); }},
      {"FloodFill", [](Device& d) { FloodFill(d, 5, 5, 2, 9); }},
      {"PutBlock",
       [](Device& d) {
         // One pixel of colour 2: plane 1 has the top bit set (the high byte of word 2).
         const int16_t block[] = {1, 1, -32768, 0};
         PutBlock(d, 5, 5, block);
       }},
  };
  for (const auto& [name, operation] : operations) {
    TestHost host;
    Device dev(kEdition12, host);
    std::vector<int> seen;  // pixel (5, 5) at each run of the handler
    TrapFunctionKey(dev, 4, [&] { seen.push_back(At(dev, 5, 5)); });
    PressFunctionKey(dev, 4);
    operation(dev);
    EXPECT_EQ(seen, std::vector<int>{0}) << name;
    EXPECT_EQ(At(dev, 5, 5), 2) << name;
  }
}

TEST(StepBoundary, TheTrapRunsBeforeTheTextColourIsTaken) {
  TestHost host;
  Device dev(kEdition12, host);
  TrapFunctionKey(dev, 1, [&] { SetTextColour(dev, 13); });
  PressFunctionKey(dev, 1);
  SetPixel(dev, 7, 7);
  EXPECT_EQ(At(dev, 7, 7), 13);
}

TEST(StepBoundary, GetPixelReadsAfterTheTrap) {
  TestHost host;
  Device dev(kEdition12, host);
  TrapFunctionKey(dev, 2, [&] { dev.pixels[0] = 11; });
  PressFunctionKey(dev, 2);
  EXPECT_EQ(GetPixel(dev, 0, 0), 11);
}

}  // namespace
}  // namespace tw
