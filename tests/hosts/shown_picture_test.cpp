// The page's 4:3 download (each shown row one screen row's, the one its middle falls in, each
// column one screen column's) reads back to the same colour numbers, those whose palette entry
// repeats another's too.
#include "hosts/common/shown/shown_picture.h"

#include <gtest/gtest.h>

#include <vector>

namespace tw {
namespace {

TEST(ScreenNumbersFromShown, ReadsBackThePagesDownloadExactly) {
  for (const EditionProfile* edition : {&kEdition13, &kEdition9}) {
    const int w = edition->width, h = edition->height;
    std::vector<uint8_t> screen(static_cast<size_t>(w) * h);
    uint32_t seed = 3;
    for (uint8_t& p : screen) {
      seed = seed * 1103515245u + 12345u;
      p = static_cast<uint8_t>((seed >> 8) % static_cast<uint32_t>(edition->colours));
    }
    // As picture-download.js samples the screen (shownIndices).
    std::vector<uint8_t> shown(640 * 480);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        shown[static_cast<size_t>(y) * 640 + x] =
            screen[static_cast<size_t>((2 * y + 1) * h / 960) * w + x * w / 640];
    EXPECT_TRUE(IsShownSize(*edition, 640, 480));
    EXPECT_TRUE(ScreenNumbersFromShown(*edition, shown) == screen) << edition->deliverableName;
  }
  EXPECT_FALSE(IsShownSize(kEdition12, 640, 480));
}

}  // namespace
}  // namespace tw
