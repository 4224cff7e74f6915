// The picture a host shows: the screen's colours with the pointer over them, scaled to the
// displayed size (screen_placement.h). The screen's own pixels are only read; the pointer is never
// part of them.
//
// A colour is four bytes in one 32-bit word: its red, green and blue in the low three bytes, in
// the order the host's display wants them, and a top byte that the frame keeps as it is (0 for
// the window's texture, full opacity for a browser canvas).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "hosts/common/shown/screen_placement.h"

namespace tw {

struct Device;

// A word for each colour number of the screen.
using Colours = std::array<uint32_t, 256>;
// 0x00RRGGBB.
Colours ScreenColours(const Device& dev);
// The bytes red, green, blue, 255 in memory order on a little-endian machine (0xFFBBGGRR), as
// a canvas's image data holds them.
Colours CanvasColours(const Device& dev);

// The picture that is shown, and the rows it is built from.
struct Frame {
  std::vector<uint32_t> screen;  // width x height
  std::vector<uint32_t> shown;   // the displayed size
  std::vector<uint32_t> rowA, rowB;
};

// Whether the pointer is drawn over the screen while the driver shows it, or never (a picture of
// the screen alone).
enum class PointerInFrame { kWhenShown, kNever };

// Puts the screen's colours of the rows from first to last in frame.screen, with the pointer over
// them at screen-pixel size while the driver shows it (the zoomed view scales them,
// zoomed_frame.h).
void BuildScreenRows(const Device& dev, const Colours& colours, Frame& frame, int first, int last,
                     PointerInFrame pointer = PointerInFrame::kWhenShown);
// Builds the picture that is shown: the screen's colours, the pointer over them at screen-pixel
// size while the driver shows it, scaled to the displayed size. Columns repeat each pixel a whole
// number of times; rows repeat too, and where a shown row falls across two screen rows (the 4:3
// stretch) it mixes the two by their share, so every other row stays exactly one colour.
void BuildFrame(const Device& dev, const Colours& colours, Shown size, Frame& frame,
                PointerInFrame pointer = PointerInFrame::kWhenShown);
// Builds only the shown rows from first to last, as BuildFrame builds them; the other rows of
// frame.shown stay as they were.
void BuildFrameRows(const Device& dev, const Colours& colours, Shown size, Frame& frame, int first,
                    int last, PointerInFrame pointer = PointerInFrame::kWhenShown);

}  // namespace tw
