// What the window showed last, so that a frame shows again only the rows that have changed since:
// the screen rows whose pixels differ, and those the pointer left or now covers. Nothing here
// calls SDL.
#pragma once

#include <cstdint>
#include <vector>

#include "hosts/common/shown/screen_view.h"

namespace tw {

struct Device;

namespace window {

struct ShownScreen {
  std::vector<uint8_t> pixels;  // empty until something has been shown
  bool pointer = false;
  int rawX = 0;
  int rawY = 0;
};

// A run of rows, first to last, both included.
struct RowSpan {
  int first;
  int last;
};

// The screen rows that must be shown again, as runs in order, none touching another.
std::vector<RowSpan> ChangedScreenRows(const Device& dev, const ShownScreen& shown);
// The screen pixels that must be shown again, for the zoomed view: for each run of changed rows
// the columns from its first change to its last, and the pointer's squares, the one it left and
// the one it covers now. They may overlap.
std::vector<PixelSpan> ChangedScreenSpans(const Device& dev, const ShownScreen& shown);
// Notes what is being shown now.
void RememberShown(const Device& dev, ShownScreen& shown);
// The rows of a frame `shownHeight` rows high that show something of the given screen rows of a
// screen `screenHeight` rows high (a shown row that mixes two screen rows shows both).
RowSpan ShownRows(int screenHeight, int shownHeight, RowSpan screenRows);
// The screen rows of the shortest run whose ends fall on whole rows both of the screen and of a
// frame `shownHeight` rows high: the band a frame scaled down is shown again in when part of it
// changed (sdl_present.cpp).
int BandRows(int screenHeight, int shownHeight);

}  // namespace window
}  // namespace tw
