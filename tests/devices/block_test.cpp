// Blocks: the size rule and the buffer's capacity, copying out and back in every mode, and the
// failures that store or draw nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "devices/device.h"
#include "program/editor_state.h"
#include "test_host.h"

namespace tw {
namespace {

// Stores rectangles of pixels in a word buffer and draws them back, checking that refused calls
// leave the buffer or the screen as it was. The usual path is to paint a screen with Pattern,
// store a part with GetBlock, wipe the screen and paste with PutBlock. Word 0 of a block is its
// width, in bits in mode 13 and in pixels in the other modes; word 1 is its row count. Error codes
// collect in one list per test through the handler that Watch installs, so the loops that expect
// errors clear it before each case.
const EditionProfile* const kEditions[] = {&kEdition13, &kEdition12, &kEdition9};

int At(const Device& dev, int x, int y) {
  return dev.pixels[static_cast<size_t>(y) * dev.width + x];
}

// A screen where neighbouring pixels differ and every colour of the mode occurs.
void Pattern(Device& dev) {
  for (int y = 0; y < dev.height; ++y) {
    for (int x = 0; x < dev.width; ++x) {
      dev.pixels[static_cast<size_t>(y) * dev.width + x] =
          static_cast<uint8_t>((x * 7 + y * 13 + x * y) % dev.edition.colours);
    }
  }
}

struct BlockFixture : ::testing::Test {
  TestHost host;
  std::vector<int> errors;
  // Starts as zeros, so a test can prove that nothing was stored by counting zeros over the whole
  // length.
  std::vector<int16_t> buffer = std::vector<int16_t>(kCopyBufferWords, 0);
  // The handler belongs to one device, so a test that makes a device per case must call this for
  // each. The codes of those devices all land in the same list.
  void Watch(Device& dev) {
    InstallErrorHandler(dev, [this](int code) { errors.push_back(code); });
  }
};

TEST(BlockBytes, FollowsTheModesSizeRule) {
  struct Case {
    const EditionProfile* edition;
    int w, h;
    long bytes;
  };
  // Four header bytes plus the pixels. Mode 13 takes a byte a pixel: 7 x 3 gives 4 + 21 = 25. The
  // other modes take four planes, each row rounded up to whole bytes: 9 x 2 in mode 9 needs 2
  // bytes x 4 planes x 2 rows, so 4 + 16 = 20.
  const Case cases[] = {
      {&kEdition13, 320, 200, 64004}, {&kEdition13, 1, 1, 5},         {&kEdition13, 7, 3, 25},
      {&kEdition12, 640, 202, 64644}, {&kEdition12, 640, 203, 64964}, {&kEdition12, 1, 1, 8},
      {&kEdition12, 8, 2, 12},        {&kEdition9, 9, 2, 20},         {&kEdition9, 320, 404, 64644},
  };
  for (const Case& k : cases) {
    TestHost host;
    Device dev(*k.edition, host);
    EXPECT_EQ(BlockBytes(dev, k.w, k.h), k.bytes)
        << "mode " << k.edition->mode << " " << k.w << "x" << k.h;
  }
}

TEST_F(BlockFixture, CopiedAndPastedBackInEveryMode) {
  for (const EditionProfile* edition : kEditions) {
    Device dev(*edition, host);
    Watch(dev);
    Pattern(dev);
    const std::vector<uint8_t> source = dev.pixels;
    GetBlock(dev, 10, 20, 45, 33, buffer);  // 36 wide: not a whole number of bytes a plane row
    // Columns 10 to 45 with both ends included make 36 pixels, stored in mode 13 as 36 * 8 = 288
    // bits.
    EXPECT_EQ(buffer[0], edition->mode == 13 ? 36 * 8 : 36) << "mode " << edition->mode;
    EXPECT_EQ(buffer[1], 14) << "mode " << edition->mode;
    // Paste over a screen of one colour: every pixel of the block replaces the one under it,
    // colour 0 too, and nothing outside it changes.
    FillBox(dev, 0, 0, 639, 479, 1);
    PutBlock(dev, 100, 50, buffer);
    for (int y = 40; y < 80; ++y) {
      for (int x = 90; x < 150; ++x) {
        const bool in = x >= 100 && x < 136 && y >= 50 && y < 64;
        // The block moved from (10, 20) to (100, 50), so the source pixel lies 90 columns left and
        // 30 rows up. The loops reach beyond the block on each side to catch stray writes.
        const int want = in ? source[static_cast<size_t>(y - 30) * dev.width + x - 90] : 1;
        ASSERT_EQ(At(dev, x, y), want) << "mode " << edition->mode << " at " << x << "," << y;
      }
    }
    EXPECT_TRUE(errors.empty());
  }
}

TEST_F(BlockFixture, CornersInAnyOrderStoreTheSameBlock) {
  for (const EditionProfile* edition : kEditions) {
    Device dev(*edition, host);
    Pattern(dev);
    std::vector<int16_t> first(kCopyBufferWords, 0);
    GetBlock(dev, 3, 4, 20, 9, first);
    const int corners[][4] = {{20, 9, 3, 4}, {3, 9, 20, 4}, {20, 4, 3, 9}};
    for (const auto& c : corners) {
      // A new zeroed buffer for each order: the comparison covers the words behind the block too,
      // and leftovers there would make it fail.
      std::vector<int16_t> other(kCopyBufferWords, 0);
      GetBlock(dev, c[0], c[1], c[2], c[3], other);
      EXPECT_EQ(other, first) << "mode " << edition->mode << " corners " << c[0] << "," << c[1];
    }
  }
}

TEST_F(BlockFixture, WhatFitsTheCopyBuffer) {
  struct Case {
    const EditionProfile* edition;
    int w, h;
    bool fits;
  };
  // These cases put the capacity between two sizes: 320 x 404 takes 4 + 40 * 4 * 404 = 64644 bytes
  // and fits, while one row more takes 64804 and does not.
  const Case cases[] = {
      {&kEdition12, 640, 202, true},  {&kEdition12, 640, 203, false}, {&kEdition12, 320, 404, true},
      {&kEdition12, 320, 405, false}, {&kEdition9, 640, 202, true},   {&kEdition9, 640, 203, false},
      {&kEdition13, 320, 200, true},
  };
  for (const Case& k : cases) {
    Device dev(*k.edition, host);
    Watch(dev);
    errors.clear();
    Pattern(dev);
    // The previous case may have left a block here, which would spoil the count of zeros when this
    // one is refused.
    std::fill(buffer.begin(), buffer.end(), 0);
    GetBlock(dev, 0, 0, k.w - 1, k.h - 1, buffer);
    SCOPED_TRACE(testing::Message() << "mode " << k.edition->mode << " " << k.w << "x" << k.h);
    if (k.fits) {
      EXPECT_TRUE(errors.empty());
      EXPECT_EQ(buffer[1], k.h);
      // The last pixel made it into the buffer.
      FillBox(dev, 0, 0, 639, 479, 0);
      PutBlock(dev, 0, 0, buffer);
      // The first device has been wiped by now, so the expected colour comes from a second one
      // with the same pattern. At 640 x 202 in mode 12 the last pixel has colour 5, which the wipe
      // to 0 cannot imitate.
      Device fresh(*k.edition, host);
      Pattern(fresh);
      EXPECT_EQ(At(dev, k.w - 1, k.h - 1), At(fresh, k.w - 1, k.h - 1));
    } else {
      EXPECT_EQ(errors, std::vector<int>{kIllegalFunctionCall});
      // The header words count as well: a refused copy must not leave even a width or a height.
      EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 0), kCopyBufferWords) << "stored";
    }
  }
}

TEST_F(BlockFixture, ARectangleOffTheScreenStoresNothing) {
  Device dev(kEdition12, host);
  Watch(dev);
  Pattern(dev);
  // Each rectangle lies partly on the screen, yet is refused instead of clipped. The last column
  // is 639 and the last row 479, so 640 and 480 are each one too far.
  const int rects[][4] = {{-1, 0, 10, 10}, {630, 470, 640, 479}, {0, 0, 10, 480}, {5, -3, 5, 3}};
  for (const auto& r : rects) {
    errors.clear();
    GetBlock(dev, r[0], r[1], r[2], r[3], buffer);
    EXPECT_EQ(errors, std::vector<int>{kIllegalFunctionCall}) << r[0] << "," << r[1];
  }
  EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 0), kCopyBufferWords);
}

TEST_F(BlockFixture, APasteThatWouldNotFitDrawsNothing) {
  Device dev(kEdition12, host);
  Watch(dev);
  FillBox(dev, 0, 0, 9, 4, 7);
  GetBlock(dev, 0, 0, 9, 4, buffer);  // 10 x 5
  FillBox(dev, 0, 0, 639, 479, 0);
  struct Case {
    int x, y;
    bool drawn;
  };
  // The last place for a 10 x 5 block is 640 - 10 = 630 across and 480 - 5 = 475 down. One step
  // further in either direction is refused, as is a negative corner.
  const Case cases[] = {
      {630, 475, true}, {631, 0, false}, {0, 476, false}, {631, 476, false},
      {-1, 0, false},   {0, -1, false},  {0, 0, true},
  };
  for (const Case& k : cases) {
    errors.clear();
    // Taken anew for each case because the pastes that succeed change the screen.
    const std::vector<uint8_t> before = dev.pixels;
    PutBlock(dev, k.x, k.y, buffer);
    if (k.drawn) {
      EXPECT_TRUE(errors.empty()) << k.x << "," << k.y;
      EXPECT_EQ(At(dev, k.x, k.y), 7);
      EXPECT_EQ(At(dev, k.x + 9, k.y + 4), 7);
    } else {
      EXPECT_EQ(errors, std::vector<int>{kIllegalFunctionCall}) << k.x << "," << k.y;
      EXPECT_EQ(dev.pixels, before) << k.x << "," << k.y;
    }
  }
}

TEST_F(BlockFixture, TheWholeMode13ScreenFitsOnlyAtTheOrigin) {
  Device dev(kEdition13, host);
  Watch(dev);
  Pattern(dev);
  const std::vector<uint8_t> source = dev.pixels;
  GetBlock(dev, 319, 199, 0, 0, buffer);
  EXPECT_TRUE(errors.empty());
  ClearScreen(dev);
  PutBlock(dev, 1, 0, buffer);
  EXPECT_EQ(errors, std::vector<int>{kIllegalFunctionCall});
  // Had the paste been clipped instead of refused, 319 columns of the pattern would show here.
  EXPECT_EQ(std::count(dev.pixels.begin(), dev.pixels.end(), 0), 320 * 200);
  PutBlock(dev, 0, 0, buffer);
  EXPECT_EQ(dev.pixels, source);
}

TEST_F(BlockFixture, ABufferWithoutABlockDrawsNothing) {
  Device dev(kEdition13, host);
  Watch(dev);
  Pattern(dev);
  const std::vector<uint8_t> before = dev.pixels;
  struct Case {
    std::string what;
    std::vector<int16_t> words;
  };
  // Widths are in bits here, so 8 is one pixel and 12 is one and a half. The 320 x 200 header asks
  // for 64004 bytes from a buffer of four words, so PutBlock has to check the header against the
  // buffer's real length.
  const Case cases[] = {
      {"empty", std::vector<int16_t>(kCopyBufferWords, 0)},
      {"no rows", {8, 0, 0, 0}},
      {"negative width", {-8, 1, 0, 0}},
      {"more than the buffer holds", {320 * 8, 200, 0, 0}},
      {"not whole pixels", {12, 1, 0, 0}},
      {"no header", {}},
  };
  for (const Case& k : cases) {
    errors.clear();
    PutBlock(dev, 0, 0, k.words);
    EXPECT_EQ(errors, std::vector<int>{kIllegalFunctionCall}) << k.what;
    EXPECT_EQ(dev.pixels, before) << k.what;
  }
}

}  // namespace
}  // namespace tw
