// A few columns of the picture at a time, each column's pixels side by side: the screen is read
// row by row, a cache line at a time, and the columns are then read down in order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "devices/device.h"

namespace tw {

inline constexpr int kBlockColumns = 32;

struct ColumnBlock {
  int x = -1;     // the first column held; -1 when the block holds nothing that can be used
  int count = 0;  // the columns held, kBlockColumns at most
  int first = 0;  // the rows held, first to first + rows - 1
  int rows = 0;
  uint8_t bits = 0;  // every pixel held, or-ed together
  // From one column to the next, a multiple of sixteen: eight zeros at least follow each column,
  // and more up to the end of its last sixteen.
  size_t stride;
  std::vector<uint8_t> pixels;

  ColumnBlock(int firstRow, int rowCount)
      : first(firstRow),
        rows(rowCount),
        stride((static_cast<size_t>(rowCount) + 8 + 15) / 16 * 16),
        pixels(kBlockColumns * stride, 0) {}

  // The column's pixels from row `first` on; the column must be held.
  const uint8_t* Column(int column) const {
    return pixels.data() + static_cast<size_t>(column - x) * stride;
  }
  bool Holds(int column) const { return x >= 0 && column >= x && column < x + count; }
};

// Reads the columns from x to the lesser of x + kBlockColumns - 1 and `last`, all on the screen,
// into the block, with the bits of its pixels.
void ReadColumnBlock(const Device& dev, int x, int last, ColumnBlock& block);

}  // namespace tw
