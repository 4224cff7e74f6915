// The flood fill's marks: one bit a pixel, set while the pixel is open, that is, not in the
// border colour and not yet reached by the fill. The fill works on the marks alone and paints
// the screen once at the end, from the marks it closed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "devices/device.h"

namespace tw {

// A row's pixel x is bit x % 64 of its word x / 64. Every row has a closed word before its first
// pixel and closed bits after its last, and there is a closed row above the screen and one below
// it, so that a run or a look at the next row never has to be told where the screen ends. The
// marks of the whole screen take a few dozen kilobytes, which stay in the processor's cache
// while the fill runs.
struct FillMarks {
  size_t wordsPerRow;
  std::vector<uint64_t> words;

  FillMarks(const Device& dev, uint8_t border);

  // The marks of row y, -1 to the screen's height.
  uint64_t* Row(int y) {
    return words.data() +
           static_cast<std::ptrdiff_t>(y + 1) * static_cast<std::ptrdiff_t>(wordsPerRow) + 1;
  }
};

// Paints every pixel whose mark was open in `before` and is closed in `after`.
void PaintClosedMarks(Device& dev, const FillMarks& before, const FillMarks& after, uint8_t paint);

// Runs on one row of marks; x is never negative.
struct MarkRow {
  uint64_t* bits;

  static std::ptrdiff_t Word(int x) { return x >> 6; }
  static unsigned Bit(int x) { return static_cast<unsigned>(x) & 63; }
  static int Pixel(std::ptrdiff_t word, int bit) { return static_cast<int>(word * 64) + bit; }

  // The first open pixel from x on, or a pixel past `last` when there is none up to it.
  int NextOpen(int x, int last) const {
    std::ptrdiff_t k = Word(x);
    const std::ptrdiff_t lastWord = Word(last);
    uint64_t open = bits[k] & (~uint64_t{0} << Bit(x));
    while (open == 0) {
      if (++k > lastWord) return last + 1;
      open = bits[k];
    }
    return Pixel(k, __builtin_ctzll(open));
  }

  // Whether a pixel from left to right is open.
  bool AnyOpen(int left, int right) const { return NextOpen(left, right) <= right; }

  // The first pixel of the open run through x, which is open.
  int LeftEnd(int x) const {
    std::ptrdiff_t k = Word(x);
    uint64_t closed = ~bits[k] & ((uint64_t{2} << Bit(x)) - 1);
    while (closed == 0) closed = ~bits[--k];
    return Pixel(k, 64 - __builtin_clzll(closed));
  }

  // The last pixel of the open run through x, which is open.
  int RightEnd(int x) const {
    std::ptrdiff_t k = Word(x);
    uint64_t closed = ~bits[k] & (~uint64_t{0} << Bit(x));
    while (closed == 0) closed = ~bits[++k];
    return Pixel(k, __builtin_ctzll(closed)) - 1;
  }

  // Closes the pixels from left to right.
  void Close(int left, int right) {
    std::ptrdiff_t k = Word(left);
    const std::ptrdiff_t lastWord = Word(right);
    const uint64_t head = ~uint64_t{0} << Bit(left);
    const uint64_t tail = ~uint64_t{0} >> (63 - Bit(right));
    if (k == lastWord) {
      bits[k] &= ~(head & tail);
      return;
    }
    bits[k] &= ~head;
    while (++k < lastWord) bits[k] = 0;
    bits[k] &= ~tail;
  }
};

}  // namespace tw
