// The zoomed part's pixels: a room row is made once for each screen row and copied to the rows
// below it that show the same screen row.
#include "hosts/common/shown/zoomed_frame.h"

#include <algorithm>
#include <cstring>

namespace tw {
namespace {

int FloorDiv(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// One room row of the rect from one screen row.
void BuildRow(const uint32_t* source, int width, const ScreenView& view, RoomRect rect,
              uint32_t* out, uint32_t black) {
  for (int x = rect.x; x < rect.x + rect.width;) {
    const int column = FloorDiv(x - view.x, view.factor);
    const int end = std::min(rect.x + rect.width, view.x + (column + 1) * view.factor);
    const uint32_t colour = column >= 0 && column < width ? source[column] : black;
    std::fill(out + (x - rect.x), out + (end - rect.x), colour);
    x = end;
  }
}

}  // namespace

void BuildZoomedRect(const std::vector<uint32_t>& screen, int width, int height,
                     const ScreenView& view, RoomRect rect, uint32_t* out, int pitch,
                     uint32_t black) {
  if (!Zoomed(view) || rect.width <= 0) return;
  int madeRow = -2;  // the screen row the last room row was made from (-1: black)
  const uint32_t* made = nullptr;
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    uint32_t* line = out + static_cast<size_t>(y - rect.y) * static_cast<size_t>(pitch);
    int row = FloorDiv(y - view.y, view.rows);
    if (row < kStatusBarRows || row >= height) row = -1;
    if (row == madeRow && made) {
      std::memcpy(line, made, static_cast<size_t>(rect.width) * sizeof(uint32_t));
      continue;
    }
    if (row < 0)
      std::fill(line, line + rect.width, black);
    else
      BuildRow(&screen[static_cast<size_t>(row) * static_cast<size_t>(width)], width, view, rect,
               line, black);
    madeRow = row;
    made = line;
  }
}

}  // namespace tw
