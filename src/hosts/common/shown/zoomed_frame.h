// The zoomed part of the view as a host shows it (screen_view.h): each screen pixel a block of
// whole room pixels of its colour, from the screen's colours with the pointer over them
// (shown_frame.h, BuildScreenRows), so the arrow is drawn at the zoomed scale with its tip on the
// pointer's pixel. Outside the screen, and above the rows the zoomed part shows, is black.
#pragma once

#include <cstdint>
#include <vector>

#include "hosts/common/shown/screen_view.h"

namespace tw {

// Writes the room pixels of `rect` (within the zoomed part) to `out`, where room pixel (rect.x,
// rect.y) goes, `pitch` words a row. `screen` holds the screen's colours, width x height.
void BuildZoomedRect(const std::vector<uint32_t>& screen, int width, int height,
                     const ScreenView& view, RoomRect rect, uint32_t* out, int pitch,
                     uint32_t black);

}  // namespace tw
