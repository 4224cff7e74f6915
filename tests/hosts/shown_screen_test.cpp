// The screen as the hosts show it: the whole factor and the 4:3 stretch, where the screen sits
// in the room a host has, the mouse mapped back to the driver, and the shown frame with the
// pointer over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "devices/device.h"
#include "hosts/common/shown/screen_placement.h"
#include "hosts/common/shown/shown_frame.h"
#include "test_host.h"

namespace tw {
namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

// ---- the whole factor and the shown size ----------------------------------------------------

struct SizeCase {
  const EditionProfile* edition;
  bool squarePixels;
  int factor;
  int width, height;
};

TEST(ShownSize, IsFourToThreeUnlessSquarePixelsAreAskedFor) {
  const SizeCase cases[] = {
      {&kEdition13, false, 1, 320, 240}, {&kEdition13, false, 3, 960, 720},
      {&kEdition13, true, 1, 320, 200},  {&kEdition13, true, 3, 960, 600},
      {&kEdition9, false, 1, 640, 480},  {&kEdition9, false, 2, 1280, 960},
      {&kEdition9, true, 2, 1280, 700},  {&kEdition12, false, 2, 1280, 960},
      {&kEdition12, true, 2, 1280, 960},  // 640x480 is square already
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.edition->titleLine << " square " << c.squarePixels << " factor " << c.factor);
    const Shown shown = ShownSize(*c.edition, c.squarePixels, c.factor);
    EXPECT_EQ(shown.width, c.width);
    EXPECT_EQ(shown.height, c.height);
  }
}

struct FactorCase {
  const EditionProfile* edition;
  bool squarePixels;
  int roomW, roomH;
  int factor;
};

TEST(LargestFactor, IsTheLargestWholeFactorThatFitsTheDesktop) {
  const FactorCase cases[] = {
      // A 1920x1080 desktop less a 30-pixel panel.
      {&kEdition13, false, 1920, 1050, 4},  // 1280x960; 5 would be 1600x1200
      {&kEdition13, true, 1920, 1050, 5},   // 1600x1000
      {&kEdition12, false, 1920, 1050, 2},
      {&kEdition9, false, 1920, 1050, 2},
      {&kEdition9, true, 1920, 1050, 3},  // 1920x1050 fits exactly
      {&kEdition9, true, 1920, 1049, 2},
      // A 4K desktop.
      {&kEdition13, false, 3840, 2130, 8},  // 2560x1920; 9 is 2880x2160
      {&kEdition12, false, 3840, 2130, 4},
      // Smaller than the screen at factor 1: still 1.
      {&kEdition12, false, 800, 600, 1},
      {&kEdition13, false, 100, 100, 1},
      {&kEdition12, false, 0, 0, 1},
  };
  for (const FactorCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.edition->titleLine << " square " << c.squarePixels
                                    << " in " << c.roomW << "x" << c.roomH);
    EXPECT_EQ(LargestFactor(*c.edition, c.squarePixels, c.roomW, c.roomH), c.factor);
  }
}

// ---- placement in a resized window ----------------------------------------------------------

struct PlaceCase {
  const EditionProfile* edition;
  bool squarePixels;
  int outW, outH;
  Placement expected;
};

TEST(PlaceInWindow, CentresTheLargestWholeFactorOnBlack) {
  const PlaceCase cases[] = {
      {&kEdition12, false, 640, 480, {0, 0, {640, 480}}},
      {&kEdition12, false, 1000, 700, {180, 110, {640, 480}}},
      {&kEdition12, false, 1300, 970, {10, 5, {1280, 960}}},
      {&kEdition13, false, 1300, 1000, {10, 20, {1280, 960}}},
      {&kEdition13, false, 2000, 970, {360, 5, {1280, 960}}},  // too low for factor 5
      {&kEdition13, true, 2000, 970, {360, 85, {1280, 800}}},
      {&kEdition9, false, 641, 481, {0, 0, {640, 480}}},  // an odd pixel left over
      {&kEdition9, true, 1300, 710, {10, 5, {1280, 700}}},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.edition->titleLine << " square " << c.squarePixels
                                    << " in " << c.outW << "x" << c.outH);
    const Placement place = PlaceInWindow(*c.edition, c.squarePixels, c.outW, c.outH);
    EXPECT_EQ(place.x, c.expected.x);
    EXPECT_EQ(place.y, c.expected.y);
    EXPECT_EQ(place.size.width, c.expected.size.width);
    EXPECT_EQ(place.size.height, c.expected.size.height);
  }
}

// The room filled at the screen's shape, built at the whole factors that first cover it: so that
// each screen pixel spans at least one room pixel and the step down is less than two.
TEST(FillRoom, FillsTheRoomAtItsShapeFromTheWholeFactorsThatCoverIt) {
  struct Case {
    const EditionProfile* edition;
    bool squarePixels, wholePixels;
    int outW, outH;
    Placement place;
    Shown built;
  };
  const Shown big{16384, 16384};
  const Case cases[] = {
      {&kEdition12, false, false, 1366, 768, {171, 0, {1024, 768}}, {1280, 960}},  // fullscreen
      {&kEdition9, false, false, 1366, 768, {171, 0, {1024, 768}}, {1280, 1050}},
      {&kEdition13, false, false, 1366, 768, {171, 0, {1024, 768}}, {1280, 800}},
      {&kEdition12, false, false, 1000, 700, {33, 0, {933, 699}}, {1280, 960}},  // resized by hand
      {&kEdition12, false, false, 1280, 960, {0, 0, {1280, 960}}, {1280, 960}},  // a whole factor
      {&kEdition12, false, false, 1920, 1080, {240, 0, {1440, 1080}}, {1920, 1440}},
      {&kEdition13, true, false, 1600, 900, {80, 0, {1440, 900}}, {1600, 1000}},
      // Less than one factor (the window is never made that small): one factor, centred.
      {&kEdition12, false, false, 600, 400, {-20, -40, {640, 480}}, {640, 480}},
      {&kEdition12, false, true, 1366, 768, {363, 144, {640, 480}}, {640, 480}},  // --whole-pixels
      {&kEdition9, false, true, 1920, 1080, {320, 60, {1280, 960}}, {1280, 960}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.edition->titleLine << " square " << c.squarePixels << " whole "
                 << c.wholePixels << " in " << c.outW << "x" << c.outH);
    const SharpPlacement fill =
        FillRoom(*c.edition, c.squarePixels, c.wholePixels, c.outW, c.outH, big);
    EXPECT_EQ(fill.place.x, c.place.x);
    EXPECT_EQ(fill.place.y, c.place.y);
    EXPECT_EQ(fill.place.size.width, c.place.size.width);
    EXPECT_EQ(fill.place.size.height, c.place.size.height);
    EXPECT_EQ(fill.built.width, c.built.width);
    EXPECT_EQ(fill.built.height, c.built.height);
    EXPECT_LT(fill.built.width, 2 * fill.place.size.width);
    EXPECT_LT(fill.built.height, 2 * fill.place.size.height);
  }
  // A frame that the renderer cannot hold in one texture: the whole factor that it can.
  const SharpPlacement limited = FillRoom(kEdition12, false, false, 1366, 768, {1024, 1024});
  EXPECT_EQ(limited.place.size.width, 640);
  EXPECT_EQ(limited.built.width, 640);
}

// ---- the mouse mapped back ------------------------------------------------------------------

struct MouseCase {
  const EditionProfile* edition;
  Placement place;
  double px, py;
  int rawX, rawY;
};

TEST(WindowToDriver, MapsThroughTheScalingAndClampsAtTheEdges) {
  const Placement twelveLetterboxed{180, 110, {640, 480}};
  const Placement thirteenAt4{10, 20, {1280, 960}};  // 4:3, factor 4
  const Placement thirteenAt1{0, 0, {320, 240}};     // 4:3, factor 1
  const Placement nineAt2{0, 0, {1280, 960}};        // 4:3, factor 2
  const MouseCase cases[] = {
      // 640x480 in a letterboxed window: one window pixel a screen pixel.
      {&kEdition12, twelveLetterboxed, 180, 110, 0, 0},
      {&kEdition12, twelveLetterboxed, 180.9, 110.9, 0, 0},
      {&kEdition12, twelveLetterboxed, 500, 300, 320, 190},
      {&kEdition12, twelveLetterboxed, 819.9, 589.9, 639, 479},
      {&kEdition12, twelveLetterboxed, 100, 50, 0, 0},        // on the bar above and left
      {&kEdition12, twelveLetterboxed, 900, 700, 639, 479},   // on the bar below and right
      {&kEdition12, twelveLetterboxed, -40, 300, 0, 190},     // left of the window
      {&kEdition12, twelveLetterboxed, 2000, 300, 639, 190},  // right of the window
      // 320x200 at factor 4: four window pixels a column, and the driver's even reading for
      // the column (twice it), so halving it never gives the next column; rows 4.8 high.
      {&kEdition13, thirteenAt4, 10, 20, 0, 0},
      {&kEdition13, thirteenAt4, 11, 24, 0, 0},
      {&kEdition13, thirteenAt4, 12, 25, 0, 1},
      {&kEdition13, thirteenAt4, 13.9, 20, 0, 0},
      {&kEdition13, thirteenAt4, 14, 29.7, 2, 2},
      {&kEdition13, thirteenAt4, 17.9, 20, 2, 0},  // the right half of column 1 is still 1
      {&kEdition13, thirteenAt4, 10 + 1279, 20 + 959, 638, 199},
      {&kEdition13, thirteenAt4, 5000, 5000, 638, 199},
      // 320x200 at factor 1: one window column a screen column.
      {&kEdition13, thirteenAt1, 1, 1.5, 2, 1},
      {&kEdition13, thirteenAt1, 319.5, 239.9, 638, 199},
      // 640x350 at factor 2, 4:3.
      {&kEdition9, nineAt2, 3, 960 - 0.1, 1, 349},
      {&kEdition9, nineAt2, 1279, 480, 639, 175},
  };
  for (const MouseCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.edition->titleLine << " at " << c.px << "," << c.py);
    int rawX = -99, rawY = -99;
    WindowToDriver(*c.edition, c.place, c.px, c.py, rawX, rawY);
    EXPECT_EQ(rawX, c.rawX);
    EXPECT_EQ(rawY, c.rawY);
  }
}

// ---- the frame ------------------------------------------------------------------------------

TEST(ScreenColours, AreThePalettesEightBitColours) {
  TestHost host;
  for (const EditionProfile* edition : {&kEdition13, &kEdition12, &kEdition9}) {
    SCOPED_TRACE(edition->titleLine);
    Device dev(*edition, host);
    const Colours colours = ScreenColours(dev);
    EXPECT_EQ(colours[0], kBlack);
    EXPECT_EQ(colours[1], 0x0000AAu);
    EXPECT_EQ(colours[6], 0xAA5500u);
    EXPECT_EQ(colours[14], 0xFFFF55u);
    EXPECT_EQ(colours[15], kWhite);
  }
}

TEST(CanvasColours, AreRedGreenBlueAndOpaqueInMemoryOrder) {
  TestHost host;
  Device dev(kEdition12, host);
  const Colours colours = CanvasColours(dev);
  EXPECT_EQ(colours[0], 0xFF000000u);
  EXPECT_EQ(colours[1], 0xFFAA0000u);  // blue: the third byte
  EXPECT_EQ(colours[6], 0xFF0055AAu);  // brown: AA 55 00
  EXPECT_EQ(colours[15], 0xFFFFFFFFu);
}

// The arrow as it must look: B black, W white, . the picture shows through. The hot spot is the
// top-left pixel.
constexpr const char* kArrow[16] = {
    "BB..............", "BWB.............", "BWWB............", "BWWWB...........",
    "BWWWWB..........", "BWWWWWB.........", "BWWWWWWB........", "BWWWWWWWB.......",
    "BWWWWWWWWB......", "BWWWWWBBBBB.....", "BWWBWWB.........", "BWBBBWWB........",
    "BB..BWWB........", ".....BWWB.......", ".....BWWB.......", "......BB........",
};

struct FrameFixture : ::testing::Test {
  TestHost host;
  Frame frame;

  // Builds the frame at factor 1 with square pixels, so the shown frame is the screen itself.
  void BuildSquare(const Device& dev) {
    BuildFrame(dev, ScreenColours(dev), ShownSize(dev.edition, true, 1), frame);
  }

  // Every pixel of the shown frame is the background, or the arrow with its tip at (tipX, tipY).
  void ExpectArrowAt(const Device& dev, int tipX, int tipY, uint32_t background) {
    ASSERT_EQ(frame.shown.size(), dev.pixels.size());
    int wrong = 0;
    for (int y = 0; y < dev.height; ++y) {
      for (int x = 0; x < dev.width; ++x) {
        uint32_t expected = background;
        const int r = y - tipY, c = x - tipX;
        if (r >= 0 && r < 16 && c >= 0 && c < 16) {
          const char mark = kArrow[r][c];
          if (mark == 'B') expected = kBlack;
          if (mark == 'W') expected = kWhite;
        }
        const uint32_t got = frame.shown[static_cast<size_t>(y) * dev.width + x];
        if (got != expected && ++wrong <= 5) {
          ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << got << ", not "
                        << expected;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
};

struct PointerCase {
  const EditionProfile* edition;
  int background;
  int rawX, rawY;
  int tipX, tipY;
};

TEST_F(FrameFixture, ThePointerIsTheArrowOverThePictureAndNeverInIt) {
  const PointerCase cases[] = {
      {&kEdition12, 0, 100, 50, 100, 50},  // on black: a white arrow with a black outline
      {&kEdition12, 7, 100, 50, 100, 50},
      {&kEdition12, 15, 0, 0, 0, 0},
      {&kEdition9, 1, 300, 200, 300, 200},
      {&kEdition13, 15, 200, 50, 100, 50},  // the driver's x is twice the pixel column
      {&kEdition13, 15, 201, 50, 100, 50},
      {&kEdition13, 4, 639, 199, 319, 199},  // the edge cuts the arrow off
      {&kEdition12, 15, 630, 470, 630, 470},
      {&kEdition9, 15, 639, 349, 639, 349},
  };
  for (const PointerCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.edition->titleLine << " background " << c.background
                                    << " pointer at " << c.rawX << "," << c.rawY);
    Device dev(*c.edition, host);
    std::fill(dev.pixels.begin(), dev.pixels.end(), static_cast<uint8_t>(c.background));
    const std::vector<uint8_t> before = dev.pixels;
    dev.mouse.visibility = 0;
    dev.mouse.rawX = c.rawX;
    dev.mouse.rawY = c.rawY;
    frame = Frame{};  // no room left over from a larger screen to hide a write off the edge
    BuildSquare(dev);
    ExpectArrowAt(dev, c.tipX, c.tipY, ScreenColours(dev)[static_cast<size_t>(c.background)]);
    EXPECT_EQ(dev.pixels, before);
  }
}

TEST_F(FrameFixture, AHiddenPointerIsNotDrawn) {
  Device dev(kEdition12, host);
  for (size_t i = 0; i < dev.pixels.size(); ++i) dev.pixels[i] = static_cast<uint8_t>(i % 16);
  const Colours colours = ScreenColours(dev);
  for (const int visibility : {-1, -2}) {
    dev.mouse.visibility = visibility;
    dev.mouse.rawX = 10;
    dev.mouse.rawY = 10;
    BuildSquare(dev);
    ASSERT_EQ(frame.shown.size(), dev.pixels.size());
    for (size_t i = 0; i < dev.pixels.size(); ++i)
      ASSERT_EQ(frame.shown[i], colours[dev.pixels[i]]) << "pixel " << i;
  }
}

// Each screen pixel a different mix of colour numbers, so a misplaced copy shows.
void FillPattern(Device& dev) {
  for (int y = 0; y < dev.height; ++y)
    for (int x = 0; x < dev.width; ++x)
      dev.pixels[static_cast<size_t>(y) * dev.width + x] =
          static_cast<uint8_t>((x * 7 + y * 13) % dev.edition.colours);
}

struct WholeScaleCase {
  const EditionProfile* edition;
  bool squarePixels;
  int factor;
  int rowRepeat;  // shown rows for each screen row
};

TEST_F(FrameFixture, WholeFactorsRepeatEachPixelExactly) {
  const WholeScaleCase cases[] = {
      {&kEdition13, false, 5, 6},  // the 4:3 stretch is exactly six rows a pixel at factor 5
      {&kEdition13, true, 3, 3},
      {&kEdition12, false, 2, 2},
      {&kEdition9, true, 2, 2},
  };
  for (const WholeScaleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.edition->titleLine << " factor " << c.factor);
    Device dev(*c.edition, host);
    FillPattern(dev);
    const Colours colours = ScreenColours(dev);
    const Shown size = ShownSize(*c.edition, c.squarePixels, c.factor);
    ASSERT_EQ(size.height, c.edition->height * c.rowRepeat);
    BuildFrame(dev, colours, size, frame);
    ASSERT_EQ(frame.shown.size(), static_cast<size_t>(size.width) * size.height);
    int wrong = 0;
    for (int oy = 0; oy < size.height; ++oy) {
      for (int ox = 0; ox < size.width; ++ox) {
        const uint8_t pixel =
            dev.pixels[static_cast<size_t>(oy / c.rowRepeat) * dev.width + ox / c.factor];
        if (frame.shown[static_cast<size_t>(oy) * size.width + ox] != colours[pixel] &&
            ++wrong <= 5)
          ADD_FAILURE() << "shown pixel " << ox << "," << oy;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

struct StretchCase {
  const EditionProfile* edition;
  int factor;
  int row;  // the one dark screen row
};

// Where the 4:3 stretch is not a whole number of rows a pixel, a shown row across two screen rows
// mixes them by their share: a dark row on a light picture darkens the shown rows by exactly as
// much as it covers of them, in each channel, and nothing beyond them.
TEST_F(FrameFixture, TheStretchMixesRowsByTheirShare) {
  const StretchCase cases[] = {
      {&kEdition9, 1, 0},   {&kEdition9, 1, 1},   {&kEdition9, 1, 175},
      {&kEdition9, 1, 349}, {&kEdition9, 2, 100}, {&kEdition13, 1, 7},
      {&kEdition13, 2, 99}, {&kEdition13, 4, 3},  {&kEdition13, 1, 199},
  };
  Colours colours{};
  colours[1] = 0xFF8040;  // the picture
  colours[2] = 0x000000;  // the dark row
  const int channels[3] = {0xFF, 0x80, 0x40};
  for (const StretchCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.edition->titleLine << " factor " << c.factor << " row " << c.row);
    Device dev(*c.edition, host);
    std::fill(dev.pixels.begin(), dev.pixels.end(), uint8_t{1});
    std::fill_n(dev.pixels.begin() + static_cast<long>(c.row) * dev.width, dev.width, uint8_t{2});
    const Shown size = ShownSize(*c.edition, false, c.factor);
    BuildFrame(dev, colours, size, frame);
    ASSERT_EQ(frame.shown.size(), static_cast<size_t>(size.width) * size.height);

    // The dark row covers shown rows [row, row + 1) * size.height / height.
    const double top = static_cast<double>(c.row) * size.height / dev.height;
    const double bottom = static_cast<double>(c.row + 1) * size.height / dev.height;
    double darkness[3] = {0, 0, 0};
    for (int oy = 0; oy < size.height; ++oy) {
      const uint32_t* row = &frame.shown[static_cast<size_t>(oy) * size.width];
      for (int ox = 1; ox < size.width; ++ox) ASSERT_EQ(row[ox], row[0]) << "row " << oy;
      if (oy + 1 <= top || oy >= bottom) {
        ASSERT_EQ(row[0], colours[1]) << "row " << oy << " is off the dark row";
        continue;
      }
      for (int ch = 0; ch < 3; ++ch)
        darkness[ch] += (channels[ch] - static_cast<int>((row[0] >> (16 - 8 * ch)) & 0xFF));
    }
    const double covered = bottom - top;
    for (int ch = 0; ch < 3; ++ch) {
      // Each mixed row rounds to the nearest level; at most two rows are mixed.
      EXPECT_NEAR(darkness[ch], channels[ch] * covered, 1.0) << "channel " << ch;
    }
  }
}

// A canvas shows the top byte as opacity: the pointer's black and white and the rows the
// stretch mixes stay fully opaque.
TEST_F(FrameFixture, TheTopByteIsKeptUnderThePointerAndTheStretch) {
  Device dev(kEdition13, host);
  FillPattern(dev);
  dev.mouse.visibility = 0;
  dev.mouse.rawX = 100;
  dev.mouse.rawY = 20;
  const Colours colours = CanvasColours(dev);
  BuildFrame(dev, colours, ShownSize(kEdition13, false, 1), frame);
  ASSERT_EQ(frame.shown.size(), size_t{320} * 240);
  for (size_t i = 0; i < frame.shown.size(); ++i)
    ASSERT_EQ(frame.shown[i] >> 24, 0xFFu) << "shown pixel " << i;
  BuildFrame(dev, colours, ShownSize(kEdition13, true, 1), frame);
  EXPECT_EQ(frame.shown[static_cast<size_t>(20) * 320 + 50], 0xFF000000u);  // the tip
  EXPECT_EQ(frame.shown[static_cast<size_t>(21) * 320 + 51], 0xFFFFFFFFu);  // inside
  EXPECT_EQ(frame.shown[static_cast<size_t>(20) * 320 + 52], colours[(52 * 7 + 20 * 13) % 256]);
}

}  // namespace
}  // namespace tw
