// The zoomed view both hosts share: zooming keeps the pixel under the point, the factors are
// whole and follow the screen's shape, the picture is kept on the room at its edges, the top rows
// stay above it, a pinch zooms and pans, a press stays in its part, the whole view maps the
// pointer as before, and the zoomed part shows each pixel, the arrow too, as a whole block.
#include "hosts/common/shown/screen_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "devices/device.h"
#include "devices/mouse.h"
#include "hosts/common/shown/screen_placement.h"
#include "hosts/common/shown/shown_frame.h"
#include "hosts/common/shown/zoomed_frame.h"
#include "test_host.h"

namespace tw {
namespace {

struct RoomCase {
  const EditionProfile* edition;
  bool squarePixels;
  int width, height;
};

// A laptop's window at 1.44, a window at a whole factor, fullscreen with bars, a phone's
// portrait stage at 3 device pixels a CSS pixel, a small room.
const RoomCase kRooms[] = {
    {&kEdition12, false, 921, 690},  {&kEdition12, false, 1280, 960},
    {&kEdition13, false, 1366, 768}, {&kEdition9, false, 1170, 2100},
    {&kEdition9, true, 1920, 1080},  {&kEdition13, true, 400, 300},
};

ViewRoom RoomOf(const RoomCase& c, int largest = 32) {
  const SharpPlacement fill =
      FillRoom(*c.edition, c.squarePixels, false, c.width, c.height, {16384, 16384});
  return MakeViewRoom(*c.edition, c.squarePixels, c.width, c.height, fill, largest);
}

void PixelUnder(const ScreenView& view, const ViewRoom& room, double px, double py, int& column,
                int& row) {
  PixelAt(view, room, px, py, PartAt(view, room, px, py), column, row);
}

std::string Where(const RoomCase& c) {
  return std::string(c.edition->titleLine) + " in " + std::to_string(c.width) + "x" +
         std::to_string(c.height) + (c.squarePixels ? " square" : "");
}

TEST(ScreenView, ZoomingKeepsThePixelUnderThePointUnderIt) {
  for (const RoomCase& c : kRooms) {
    SCOPED_TRACE(Where(c));
    const ViewRoom room = RoomOf(c);
    // Points over the middle of the picture, away from its edges, in room pixels.
    const Placement& whole = room.whole;
    for (const double share : {0.4, 0.5, 0.63}) {
      const double px = whole.x + whole.size.width * share + 0.3;
      const double py = whole.y + whole.size.height * share;
      ScreenView view;
      int column = 0, row = 0;
      PixelUnder(view, room, px, py, column, row);
      for (const double notches : {1.0, 2.0, 3.0, -1.0, 2.5, 1.0, -2.0}) {
        SCOPED_TRACE(testing::Message() << "share " << share << " notches " << notches);
        PixelUnder(view, room, px, py, column, row);  // the pixel under the point now
        ZoomNotches(view, room, notches, px, py);
        if (!Zoomed(view)) continue;
        // Where the zoomed picture is smaller than the room it is centred instead.
        const RoomRect area = ZoomArea(room);
        const bool across = c.edition->width * view.factor > area.width;
        const bool down = (c.edition->height - kStatusBarRows) * view.rows > area.height;
        int c2 = 0, r2 = 0;
        PixelUnder(view, room, px, py, c2, r2);
        const RoomRect rect = PixelRect(view, column, row);
        // The pixel stays under the point unless an edge of the picture stopped it at an edge
        // of the part.
        const int left = view.x, right = view.x + c.edition->width * view.factor;
        const int top = view.y + kStatusBarRows * view.rows;
        const int bottom = view.y + c.edition->height * view.rows;
        if (across && c2 != column) {
          EXPECT_TRUE(left == area.x || right == area.x + area.width) << c2 << " for " << column;
        } else if (across) {
          EXPECT_TRUE(px >= rect.x && px < rect.x + rect.width);
        }
        if (down && r2 != row) {
          EXPECT_TRUE(top == area.y || bottom == area.y + area.height) << r2 << " for " << row;
        } else if (down) {
          EXPECT_TRUE(py >= rect.y && py < rect.y + rect.height);
        }
      }
    }
  }
}

TEST(ScreenView, FactorsAreWholeAboveTheWholeViewAndFollowTheShape) {
  for (const RoomCase& c : kRooms) {
    SCOPED_TRACE(Where(c));
    const ViewRoom room = RoomOf(c);
    const RoomRect area = ZoomArea(room);
    const double mx = room.width / 2.0, my = room.height / 2.0;
    ScreenView view;
    std::vector<int> factors;
    for (int i = 0; i < 20; ++i) {
      ZoomNotches(view, room, 1, mx, my);
      ASSERT_TRUE(Zoomed(view));
      EXPECT_GT(view.factor, WholeScale(room));
      EXPECT_LE(view.factor, 32);
      if (!factors.empty()) {
        EXPECT_GE(view.factor, factors.back());
      }
      factors.push_back(view.factor);
    }
    EXPECT_EQ(factors.back(), 32);
    EXPECT_GE(factors[4], 4);  // a few notches go well past the whole view
    // Each notch in the first few is a step the eye sees.
    for (size_t i = 1; i < 5; ++i) EXPECT_GT(factors[i], factors[i - 1]);
    // Rows at the shape: square where the pixels are, 1.2 or 1.37 times as high otherwise.
    const double tall = static_cast<double>(room.shape.height) * c.edition->width /
                        (room.shape.width * c.edition->height);
    for (const int f : {2, 5, 10, 32}) {
      const int rows = RowsAtFactor(room, f);
      EXPECT_LE(std::abs(rows - f * tall), 0.5) << "factor " << f;
    }
    EXPECT_GT(area.height, 0);
    // Back out, a notch at a time, to the whole screen.
    for (int i = 0; i < 40 && Zoomed(view); ++i) ZoomNotches(view, room, -1, mx, my);
    EXPECT_FALSE(Zoomed(view));
    // A small step from the whole view does not zoom: a pinch that hardly moved.
    ZoomTo(view, room, WholeScale(room) * 1.05, mx, my);
    EXPECT_FALSE(Zoomed(view));
  }
}

TEST(ScreenView, ThePictureIsKeptOnTheRoomAtItsEdges) {
  for (const RoomCase& c : kRooms) {
    SCOPED_TRACE(Where(c));
    const ViewRoom room = RoomOf(c);
    const RoomRect area = ZoomArea(room);
    ScreenView view;
    // Zoomed at the top left corner of the whole view, then panned far beyond every edge.
    ZoomTo(view, room, 8, room.whole.x, room.whole.y);
    ASSERT_TRUE(Zoomed(view));
    const int w = c.edition->width, h = c.edition->height;
    const int top = kStatusBarRows * view.rows;
    const int contentW = w * view.factor, contentH = (h - kStatusBarRows) * view.rows;
    const auto check = [&](const char* what) {
      SCOPED_TRACE(what);
      if (contentW > area.width) {
        EXPECT_LE(view.x, area.x);
        EXPECT_GE(view.x + contentW, area.x + area.width);
      } else {
        EXPECT_EQ(view.x, area.x + (area.width - contentW) / 2);
      }
      if (contentH > area.height) {
        EXPECT_LE(view.y + top, area.y);
        EXPECT_GE(view.y + top + contentH, area.y + area.height);
      } else {
        EXPECT_EQ(view.y + top, area.y + (area.height - contentH) / 2);
      }
    };
    check("zoomed at the corner");
    int column = -1, row = -1;
    PixelAt(view, room, area.x, area.y, ViewPart::kZoomed, column, row);
    EXPECT_EQ(column, 0);
    EXPECT_EQ(row, kStatusBarRows);  // the first row below the band, at the top
    for (const auto& [dx, dy] : {std::pair{1e6, 1e6}, {-1e6, -1e6}, {-1e6, 1e6}, {1e6, -1e6}}) {
      PanView(view, room, dx, dy);
      check("panned");
    }
    // Panned to the bottom right: the last pixel is at the part's corner.
    PanView(view, room, -1e6, -1e6);
    PixelAt(view, room, area.x + area.width - 1, area.y + area.height - 1, ViewPart::kZoomed,
            column, row);
    EXPECT_EQ(column, w - 1);
    EXPECT_EQ(row, h - 1);
    // Off the shown picture, the pointer is at its nearest edge.
    PixelAt(view, room, -50, room.height + 50, ViewPart::kZoomed, column, row);
    EXPECT_GE(row, kStatusBarRows);
    EXPECT_LE(row, h - 1);
    EXPECT_GE(column, 0);
  }
}

TEST(ScreenView, TheTopRowsStayAboveTheZoomedPart) {
  for (const RoomCase& c : kRooms) {
    SCOPED_TRACE(Where(c));
    const ViewRoom room = RoomOf(c);
    ScreenView view;
    ZoomTo(view, room, 10, room.width / 2.0, room.height / 2.0);
    ASSERT_TRUE(Zoomed(view));
    const RoomRect band = StatusBand(room), area = ZoomArea(room);
    // The band is the whole view's top rows at its scale, at the top of the room.
    EXPECT_EQ(band.y, 0);
    EXPECT_EQ(band.x, room.whole.x);
    EXPECT_EQ(band.width, room.whole.size.width);
    EXPECT_NEAR(band.height, kStatusBarRows * room.whole.size.height / double(c.edition->height),
                1.5);
    EXPECT_EQ(area.y, band.height);
    EXPECT_EQ(area.y + area.height, room.height);
    // Every point of the band is one of the top rows, every point below one of the others.
    for (int y = 0; y < room.height; y += 7) {
      int column = 0, row = 0;
      PixelUnder(view, room, band.x + band.width / 3.0, y, column, row);
      if (y < band.height)
        EXPECT_LT(row, kStatusBarRows) << "room row " << y;
      else
        EXPECT_GE(row, kStatusBarRows) << "room row " << y;
    }
    const PixelSpan shown = ZoomedPixels(view, room);
    EXPECT_GE(shown.y0, kStatusBarRows);
    EXPECT_LE(shown.y1, c.edition->height - 1);
  }
}

TEST(ScreenView, APinchZoomsAroundTheFingersAndMovesWithThem) {
  for (const RoomCase& c : kRooms) {
    SCOPED_TRACE(Where(c));
    const ViewRoom room = RoomOf(c, 64);
    const double mx = room.whole.x + room.whole.size.width * 0.45;
    const double my = room.whole.y + room.whole.size.height * 0.55;
    ScreenView view;
    int column = 0, row = 0;
    PixelUnder(view, room, mx, my, column, row);
    // Fingers 100 room pixels apart, then 400: four times the whole view's scale.
    StartPinch(view, room, mx, my, 100);
    MovePinch(view, room, mx, my, 102);  // hardly moved: still the whole screen
    EXPECT_FALSE(Zoomed(view));
    MovePinch(view, room, mx, my, 400);
    ASSERT_TRUE(Zoomed(view));
    EXPECT_NEAR(view.factor, 4 * WholeScale(room), 0.5 + 1e-9);
    int c2 = 0, r2 = 0;
    PixelUnder(view, room, mx, my, c2, r2);
    EXPECT_EQ(c2, column);
    EXPECT_EQ(r2, row);
    // The fingers move 3 pixels' width to the right together: the pixel goes with them.
    const double moved = mx + 3.0 * view.factor;
    MovePinch(view, room, moved, my, 400);
    PixelUnder(view, room, moved, my, c2, r2);
    EXPECT_EQ(c2, column);
    EXPECT_EQ(r2, row);
    EndPinch(view);
    EXPECT_FALSE(view.pinching);
    MovePinch(view, room, mx, my, 40);  // no pinch: nothing changes
    EXPECT_TRUE(Zoomed(view));
    // Pinched in again, to the smallest: the whole screen.
    StartPinch(view, room, mx, my, 400);
    MovePinch(view, room, mx, my, 10);
    EXPECT_FALSE(Zoomed(view));
  }
}

TEST(ScreenView, APressStaysInThePartItBeganIn) {
  const ViewRoom room = RoomOf(kRooms[0]);
  ScreenView view;
  ZoomTo(view, room, 6, 400, 400);
  ASSERT_TRUE(Zoomed(view));
  const RoomRect band = StatusBand(room);
  int rawX = 0, rawY = 0;
  // Hovering over the band: its rows.
  PointerToDriver(kEdition12, view, room, 300, band.height / 2.0, 0, rawX, rawY);
  EXPECT_LT(rawY, kStatusBarRows);
  // A press in the zoomed part dragged up into the band stays on the zoomed picture's top row.
  PointerToDriver(kEdition12, view, room, 300, 400, 1, rawX, rawY);
  EXPECT_GE(rawY, kStatusBarRows);
  PointerToDriver(kEdition12, view, room, 300, band.height / 2.0, 1, rawX, rawY);
  int column = 0, row = 0;
  PixelAt(view, room, 300, band.height / 2.0, ViewPart::kZoomed, column, row);
  EXPECT_EQ(rawY, row);
  EXPECT_EQ(row, std::max(kStatusBarRows, row));
  // Let go: the band's rows again.
  PointerToDriver(kEdition12, view, room, 300, band.height / 2.0, 0, rawX, rawY);
  EXPECT_LT(rawY, kStatusBarRows);
}

TEST(ScreenView, TheWholeViewMapsThePointerAsThePlacementDoes) {
  for (const RoomCase& c : kRooms) {
    SCOPED_TRACE(Where(c));
    const ViewRoom room = RoomOf(c);
    ScreenView view;
    for (double px = -20; px < c.width + 20; px += 37.3) {
      for (double py = -20; py < c.height + 20; py += 41.7) {
        int rawX = 0, rawY = 0, wantX = 0, wantY = 0;
        PointerToDriver(*c.edition, view, room, px, py, 1, rawX, rawY);
        WindowToDriver(*c.edition, room.whole, px, py, wantX, wantY);
        ASSERT_EQ(rawX, wantX) << px << "," << py;
        ASSERT_EQ(rawY, wantY) << px << "," << py;
      }
    }
  }
}

TEST(ScreenView, ANewRoomKeepsTheMiddleOfTheView) {
  const ViewRoom before = RoomOf(kRooms[0]);
  const ViewRoom after = RoomOf({&kEdition12, false, 1366, 768});
  ScreenView view;
  ZoomTo(view, before, 8, 500, 400);
  const RoomRect was = ZoomArea(before), is = ZoomArea(after);
  int column = 0, row = 0, c2 = 0, r2 = 0;
  PixelAt(view, before, was.x + was.width / 2.0, was.y + was.height / 2.0, ViewPart::kZoomed,
          column, row);
  FitViewToRoom(view, before, after);
  ASSERT_TRUE(Zoomed(view));
  EXPECT_EQ(view.factor, 8);
  PixelAt(view, after, is.x + is.width / 2.0, is.y + is.height / 2.0, ViewPart::kZoomed, c2, r2);
  EXPECT_EQ(c2, column);
  EXPECT_EQ(r2, row);
}

// ---- the zoomed part's pixels -----------------------------------------------------------------

TEST(ZoomedFrame, EachPixelIsAWholeBlockAndTheArrowIsZoomedWithIt) {
  TestHost host;
  Device dev(kEdition13, host);
  for (auto& p : dev.pixels) p = 1;
  dev.pixels[100 * 320 + 150] = 4;
  dev.mouse.visibility = 0;
  dev.mouse.rawX = DriverXFromColumn(kEdition13, 160);
  dev.mouse.rawY = 120;
  const RoomCase c{&kEdition13, false, 1366, 768};
  const ViewRoom room = RoomOf(c);
  ScreenView view;
  ZoomTo(view, room, 7, 700, 400);
  ASSERT_EQ(view.factor, 7);
  ASSERT_EQ(view.rows, 8);  // 7 x 1.2, rounded
  const Colours colours = ScreenColours(dev);
  Frame frame;
  BuildScreenRows(dev, colours, frame, 0, dev.height - 1);
  const RoomRect area = ZoomArea(room);
  std::vector<uint32_t> out(static_cast<size_t>(area.width) * area.height, 0xDEAD);
  BuildZoomedRect(frame.screen, dev.width, dev.height, view, area, out.data(), area.width, 0);
  const auto at = [&](int x, int y) {
    return out[static_cast<size_t>(y - area.y) * area.width + (x - area.x)];
  };
  const auto expectBlock = [&](int column, int row, uint32_t colour) {
    const RoomRect r = PixelRect(view, column, row);
    for (int y = r.y; y < r.y + r.height; ++y)
      for (int x = r.x; x < r.x + r.width; ++x)
        ASSERT_EQ(at(x, y), colour) << "pixel " << column << "," << row << " at " << x << "," << y;
  };
  expectBlock(150, 100, colours[4]);
  expectBlock(149, 100, colours[1]);
  expectBlock(151, 100, colours[1]);
  expectBlock(150, 101, colours[1]);
  // The arrow's tip is its black edge, the pixel inside it white, the one beside it untouched.
  expectBlock(160, 120, 0x000000);
  expectBlock(161, 121, 0xFFFFFF);
  expectBlock(159, 120, colours[1]);
  // Nothing was left unwritten.
  for (const uint32_t p : out) ASSERT_NE(p, 0xDEADu);
  EXPECT_EQ(dev.pixels[120 * 320 + 160], 1) << "the pointer is never part of the screen";
}

// Every room point of the zoomed part, at every factor and pan: the pixel a press there lands on
// is the pixel shown there.
TEST(ZoomedFrame, APressLandsOnThePixelShownUnderIt) {
  for (const RoomCase& c : kRooms) {
    SCOPED_TRACE(Where(c));
    const ViewRoom room = RoomOf(c);
    const int w = c.edition->width, h = c.edition->height;
    std::vector<uint32_t> screen(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < screen.size(); ++i) screen[i] = static_cast<uint32_t>(i);
    const RoomRect area = ZoomArea(room);
    std::vector<uint32_t> out(static_cast<size_t>(area.width) * area.height);
    ScreenView view;
    for (const double scale : {2.0, 3.0, 7.0, 16.0, 32.0}) {
      for (const auto& [dx, dy] : {std::pair{0, 0}, {-333, -77}, {1000, 1000}, {-9999, -9999}}) {
        ZoomTo(view, room, scale, room.width * 0.3, room.height * 0.6);
        PanView(view, room, dx, dy);
        if (!Zoomed(view)) continue;
        SCOPED_TRACE(testing::Message() << "factor " << view.factor << " pan " << dx << "," << dy);
        BuildZoomedRect(screen, w, h, view, area, out.data(), area.width, 0xFFFFFFFFu);
        for (int y = area.y; y < area.y + area.height; y += 3) {
          for (int x = area.x; x < area.x + area.width; x += 5) {
            const uint32_t shown = out[static_cast<size_t>(y - area.y) * area.width + x - area.x];
            if (shown == 0xFFFFFFFFu) continue;  // beside the picture
            int column = 0, row = 0;
            PixelAt(view, room, x + 0.5, y + 0.5, ViewPart::kZoomed, column, row);
            ASSERT_EQ(static_cast<uint32_t>(row * w + column), shown) << "at " << x << "," << y;
          }
        }
      }
    }
  }
}

TEST(ZoomedFrame, APartOfThePartIsBuiltAsTheWholeBuildsIt) {
  TestHost host;
  Device dev(kEdition9, host);
  for (size_t i = 0; i < dev.pixels.size(); ++i) dev.pixels[i] = static_cast<uint8_t>(i * 7 % 16);
  const ViewRoom room = RoomOf({&kEdition9, false, 1170, 2100});
  ScreenView view;
  ZoomTo(view, room, 5, 600, 1000);
  const Colours colours = ScreenColours(dev);
  Frame frame;
  BuildScreenRows(dev, colours, frame, 0, dev.height - 1);
  const RoomRect area = ZoomArea(room);
  std::vector<uint32_t> whole(static_cast<size_t>(area.width) * area.height);
  BuildZoomedRect(frame.screen, dev.width, dev.height, view, area, whole.data(), area.width, 0);
  // Some pixels in the middle of the part, and a few at its left edge, cut by it.
  const PixelSpan shown = ZoomedPixels(view, room);
  const RoomRect part =
      ZoomedRectOf(view, room, {shown.x0, shown.y0 + 40, shown.x0 + 30, shown.y0 + 44});
  ASSERT_GT(part.width, 0);
  std::vector<uint32_t> some(static_cast<size_t>(part.width) * part.height);
  BuildZoomedRect(frame.screen, dev.width, dev.height, view, part, some.data(), part.width, 0);
  for (int y = 0; y < part.height; ++y)
    for (int x = 0; x < part.width; ++x)
      ASSERT_EQ(some[static_cast<size_t>(y) * part.width + x],
                whole[static_cast<size_t>(part.y + y - area.y) * area.width + part.x + x - area.x]);
}

}  // namespace
}  // namespace tw
