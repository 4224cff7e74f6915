// Ellipse outlines: shape, symmetry, closure, the default shapes and the flat cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "devices/device.h"
#include "test_host.h"

namespace tw {
namespace {

// Each test draws ellipses on a fresh Device backed by a TestHost, then reads the result back
// either as the set of painted points or straight from the pixel array. Bounds reduces such a set
// to its extreme coordinates, and Encloses floods outwards from a centre to look for gaps. The
// shape table gives the first two tests both the input and the whole-pixel radii to expect. Later
// tests compare two drawings with each other, or check exact point sets and the error codes a
// handler collects.
struct Extent {
  int left, right, top, bottom;
};

Extent Bounds(const Points& p) {
  // The limits start inside out so that the first point replaces all four. An empty set returns
  // them unchanged, with left greater than right.
  Extent e{1 << 30, -(1 << 30), 1 << 30, -(1 << 30)};
  for (auto [x, y] : p) {
    e.left = std::min(e.left, x);
    e.right = std::max(e.right, x);
    e.top = std::min(e.top, y);
    e.bottom = std::max(e.bottom, y);
  }
  return e;
}

// Whether the outline shuts the centre in: no 4-connected path of unpainted pixels leads from
// the centre to the edge of the screen.
bool Encloses(const Device& dev, int cx, int cy) {
  std::vector<char> seen(dev.pixels.size(), 0);
  std::deque<std::pair<int, int>> todo{{cx, cy}};
  // Pixels are marked when queued, not when taken out, so none is queued twice. The start is
  // marked without a look at its colour.
  seen[static_cast<size_t>(cy) * dev.width + cx] = 1;
  while (!todo.empty()) {
    auto [x, y] = todo.front();
    todo.pop_front();
    // This test also keeps the neighbour indices valid: a pixel that gets past it has all four
    // neighbours on the screen.
    if (x == 0 || y == 0 || x == dev.width - 1 || y == dev.height - 1) return false;
    const std::pair<int, int> next[] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
    for (auto [nx, ny] : next) {
      const size_t i = static_cast<size_t>(ny) * dev.width + nx;
      if (!seen[i] && dev.pixels[i] == 0) {
        seen[i] = 1;
        todo.push_back({nx, ny});
      }
    }
  }
  return true;
}

struct Shape {
  double radius;
  double aspect;
  int rx;  // the radii as drawn
  int ry;
};

const Shape kShapes[] = {
    {10, 1.0, 10, 10},
    {10, 0.5, 10, 5},
    {10, 2.0, 5, 10},
    {40, 0.1, 40, 4},
    {100, 213.0 / 256.0, 100, 83},
    {2, 0.25, 2, 1},
    {150, 2.9, 52, 150},
    {1, 1.0, 1, 1},
    {60, 0.02, 60, 1},
};

TEST(Ellipse, SpansItsRadiiAndIsSymmetricAboutItsCentre) {
  for (const Shape& s : kShapes) {
    TestHost host;
    Device dev(kEdition12, host);
    DrawEllipse(dev, 320, 240, s.radius, 14, s.aspect);
    const Points got = Painted(dev);
    SCOPED_TRACE(testing::Message() << "radius " << s.radius << " aspect " << s.aspect);
    const Extent e = Bounds(got);
    EXPECT_EQ(e.left, 320 - s.rx);
    EXPECT_EQ(e.right, 320 + s.rx);
    EXPECT_EQ(e.top, 240 - s.ry);
    EXPECT_EQ(e.bottom, 240 + s.ry);
    for (auto [x, y] : got) {
      // Mirroring about 320 takes x to 2 * 320 - x, so 310 must be matched by 330; rows mirror
      // about 240 likewise.
      EXPECT_TRUE(got.count({640 - x, y})) << x << "," << y;
      EXPECT_TRUE(got.count({x, 480 - y})) << x << "," << y;
    }
  }
}

TEST(Ellipse, AClosedOutlineNearTheCurve) {
  for (const Shape& s : kShapes) {
    TestHost host;
    Device dev(kEdition12, host);
    DrawEllipse(dev, 320, 240, s.radius, 14, s.aspect);
    SCOPED_TRACE(testing::Message() << "radius " << s.radius << " aspect " << s.aspect);
    EXPECT_TRUE(Encloses(dev, 320, 240)) << "the outline has a gap";
    // Encloses would accept a painted centre, so that is ruled out separately.
    EXPECT_EQ(dev.pixels[240 * 640 + 320], 0) << "the centre is not part of the outline";
    // The curve passes through the pixel's square widened by half a pixel on every side.
    const double a = s.rx, b = s.ry;
    for (auto [x, y] : Painted(dev)) {
      const double dx = std::abs(x - 320), dy = std::abs(y - 240);
      // Clamped at zero because a square lying across an axis has its nearest point on that axis.
      // With both radii 10, the pixel at dx 10, dy 0 gives nearest 0.81 and farthest 1.22, which
      // bracket the curve's 1.
      const double nx = std::max(dx - 1, 0.0), ny = std::max(dy - 1, 0.0);
      const double nearest = nx * nx / (a * a) + ny * ny / (b * b);
      const double farthest = (dx + 1) * (dx + 1) / (a * a) + (dy + 1) * (dy + 1) / (b * b);
      EXPECT_LE(nearest, 1.0) << x << "," << y;
      EXPECT_GE(farthest, 1.0) << x << "," << y;
    }
  }
}

TEST(Ellipse, DefaultShapeFollowsTheMode) {
  struct Case {
    const EditionProfile* edition;
    double aspect;  // the shape drawn without one
    int ry;         // y radius for radius 100
  };
  const Case cases[] = {
      {&kEdition13, 213.0 / 256.0, 83}, {&kEdition12, 1.0, 100}, {&kEdition9, 187.0 / 256.0, 73}};
  std::set<Points> shapes;
  for (const Case& k : cases) {
    TestHost host;
    Device byDefault(*k.edition, host);
    Device given(*k.edition, host);
    // Around 150,100 the tallest case covers columns 50 to 250 and rows 0 to 200. Clipping would
    // make the measured extents too short.
    DrawEllipse(byDefault, 150, 100, 100, 5);
    DrawEllipse(given, 150, 100, 100, 5, k.aspect);
    const Points got = Painted(byDefault);
    EXPECT_EQ(got, Painted(given)) << "mode " << k.edition->mode;
    const Extent e = Bounds(got);
    EXPECT_EQ(e.right - e.left, 200) << "mode " << k.edition->mode;
    EXPECT_EQ(e.bottom - e.top, 2 * k.ry) << "mode " << k.edition->mode;
    shapes.insert(got);
  }
  // Three distinct point sets show that no two of these modes share a default shape.
  EXPECT_EQ(shapes.size(), 3u);
}

TEST(Ellipse, ARadiusThatRoundsToZeroGivesARunOrADot) {
  struct Case {
    double radius;
    double aspect;
    Points want;
  };
  Points row;
  for (int x = 90; x <= 110; ++x) row.insert({x, 100});
  Points column;
  for (int y = 90; y <= 110; ++y) column.insert({100, y});
  // The shorter radius vanishes first: 10 / 1e12 rounds to 0 and leaves a column, while a tiny
  // aspect leaves a row. A radius of 0.4 rounds to 0 both ways and leaves the centre alone.
  const Case cases[] = {
      {10, static_cast<double>(1.49e-8f), row},  // the aspect left after three steps up and down
      {10, 0.0, row},
      {10, 1e12, column},
      {10, std::numeric_limits<double>::infinity(), column},
      {0.4, 1.0, {{100, 100}}},
      {0.0, 0.5, {{100, 100}}},
      {-10, 1.49e-8, row},  // a negative radius draws the same shape as its size
  };
  for (const Case& k : cases) {
    TestHost host;
    Device dev(kEdition12, host);
    DrawEllipse(dev, 100, 100, k.radius, 3, k.aspect);
    EXPECT_EQ(Painted(dev), k.want) << "radius " << k.radius << " aspect " << k.aspect;
  }
}

TEST(Ellipse, RadiiRoundHalvesAwayFromZero) {
  TestHost host;
  Device dev(kEdition12, host);
  DrawEllipse(dev, 100, 100, 10.5, 3, 1.0);   // 11
  DrawEllipse(dev, 300, 100, 10.49, 3, 1.0);  // 10
  const Points got = Painted(dev);
  Points left, right;
  // The two circles cover columns 89 to 111 and 290 to 310, so column 200 separates them.
  for (auto p : got) (p.first < 200 ? left : right).insert(p);
  EXPECT_EQ(Bounds(left).right, 111);
  EXPECT_EQ(Bounds(right).right, 310);
}

TEST(Ellipse, ClippedPixelByPixel) {
  // Centred on the corner, and centred far off the screen with only an arc reaching in: what
  // shows must be exactly the matching part of the same ellipse drawn 300 pixels further in.
  struct Case {
    int x, y;
    double radius;
  };
  const Case cases[] = {{0, 0, 50}, {-250, 100, 280}, {639, 479, 120}};
  for (const Case& k : cases) {
    TestHost host;
    Device clipped(kEdition12, host);
    Device shifted(kEdition12, host);
    DrawEllipse(clipped, k.x, k.y, k.radius, 9, 0.7);
    // The shift always points towards the middle of the screen. The second case moves from
    // -250,100 to 50,250, so its visible columns 0 to 30 are compared with columns 300 to 330.
    const int sx = k.x < 320 ? 300 : -300;
    const int sy = k.y < 240 ? 150 : -150;
    DrawEllipse(shifted, k.x + sx, k.y + sy, k.radius, 9, 0.7);
    int shown = 0;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        const int ox = x + sx, oy = y + sy;
        // Pixels whose shifted counterpart falls off the screen have nothing to be compared with.
        if (ox < 0 || oy < 0 || ox >= 640 || oy >= 480) continue;
        const int c = clipped.pixels[static_cast<size_t>(y) * 640 + x];
        ASSERT_EQ(c, shifted.pixels[static_cast<size_t>(oy) * 640 + ox]) << x << "," << y;
        shown += c != 0;
      }
    }
    // Without this, two blank screens would pass as equal.
    EXPECT_GT(shown, 0);
  }
}

TEST(Ellipse, ARadiusThatCannotBeDrawnIsAnIllegalCall) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The finite cases are refused for their size, not their sign, since a radius of -10 draws
  // normally.
  const std::pair<double, double> cases[] = {{nan, 1.0}, {10, nan}, {1e9, 0.5}, {-1e300, 1.0}};
  for (auto [radius, aspect] : cases) {
    TestHost host;
    Device dev(kEdition12, host);
    std::vector<int> errors;
    InstallErrorHandler(dev, [&](int code) { errors.push_back(code); });
    DrawEllipse(dev, 100, 100, radius, 3, aspect);
    // Comparing the whole list demands exactly one report per call, so a repeated error fails too.
    EXPECT_EQ(errors, std::vector<int>{kIllegalFunctionCall}) << radius << " " << aspect;
    EXPECT_TRUE(Painted(dev).empty());
  }
}

}  // namespace
}  // namespace tw
