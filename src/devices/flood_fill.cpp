// Flood fill: every pixel 4-connected to the seed that is not in the border colour gets the paint
// colour. Pixels that already have the paint colour are painted through like any other, so a
// separate mark records which pixels are still open: one bit a pixel, set while the pixel is not
// in the border colour and not yet painted. The fill works span by span with a stack of spans
// still to look at; it never recurses and allocates nothing per pixel. Runs are found 64 marks at
// a time and painted with a few wide stores or the library's memset.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "devices/device.h"
#include "devices/fill_bytes.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tw {

namespace {

constexpr uint64_t kLowBits = 0x0101010101010101;

uint64_t Load8(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// A run of filled pixels on row y, x from left to right; the row y + dir still has to be looked
// at between left and right.
struct Span {
  int left;
  int right;
  int y;
  int dir;
};

// The open marks, one bit a pixel. A row's pixel x is bit x % 64 of its word 1 + x / 64; word 0
// of every row, and the bits after the row's last pixel, are closed, so that a run never has to
// be told where its row ends. The marks of the whole screen take a few dozen kilobytes, which
// stay in the processor's cache while the fill runs.
struct Marks {
  size_t wordsPerRow;
  std::vector<uint64_t> words;

  Marks(const Device& dev, uint8_t border)
      : wordsPerRow(1 + static_cast<size_t>(dev.width) / 64 + 1),
        words(wordsPerRow * static_cast<size_t>(dev.height), 0) {
    const size_t width = static_cast<size_t>(dev.width);
    for (size_t y = 0; y < static_cast<size_t>(dev.height); ++y) {
      const uint8_t* pixels = dev.pixels.data() + y * width;
      uint64_t* row = words.data() + y * wordsPerRow + 1;
      size_t x = 0;
      for (; x + 16 <= width; x += 16) row[x / 64] |= OpenBits16(pixels + x, border) << (x % 64);
      for (; x < width; ++x) row[x / 64] |= uint64_t{pixels[x] != border} << (x % 64);
    }
  }

  // Bit k set for each of the sixteen pixels from p that is not in the border colour.
  static uint64_t OpenBits16(const uint8_t* p, uint8_t border) {
#if defined(__SSE2__)
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const auto same = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(border)))));
    return ~same & 0xFFFF;
#else
    return OpenBits8(p, border) | OpenBits8(p + 8, border) << 8;
#endif
  }
  // Bit k set for each of the eight pixels from p that is not in the border colour.
  static uint64_t OpenBits8(const uint8_t* p, uint8_t border) {
    const uint64_t t = Load8(p) ^ (kLowBits * border);
    // The top bit of each byte that differs from the border colour; no byte disturbs another.
    const uint64_t differs = (((t & ~(kLowBits << 7)) + ~(kLowBits << 7)) | t) & (kLowBits << 7);
    return ((differs >> 7) * 0x0102040810204080) >> 56;  // gathered into bits 0..7
  }

  // The marks of row y: bit x of the row is its pixel x, bits -64..-1 and those past the row's
  // end are closed.
  uint64_t* Row(int y) {
    return words.data() + static_cast<size_t>(y) * wordsPerRow + 1;
  }
};

// Runs on one row of marks. Pixel x is bit x % 64 of word x / 64; the words before and after
// the row's pixels are closed.
struct RowMarks {
  uint64_t* bits;

  static std::ptrdiff_t Word(int x) { return (x + 64) / 64 - 1; }  // x may be -1
  static unsigned Bit(int x) { return static_cast<unsigned>(x + 64) % 64; }
  static int Pixel(std::ptrdiff_t word, int bit) { return static_cast<int>(word * 64) + bit; }

  // The widest open run through x, which is open: its first and last pixel.
  void RunThrough(int x, int& left, int& right) const {
    const std::ptrdiff_t k = Word(x);
    const uint64_t closed = ~bits[k];
    // The closed bits below x's bit and above it (x's own bit is open).
    uint64_t below = closed & ((uint64_t{2} << Bit(x)) - 1);
    uint64_t above = closed & (~uint64_t{0} << Bit(x));
    std::ptrdiff_t kl = k;
    while (below == 0) below = ~bits[--kl];
    std::ptrdiff_t kr = k;
    while (above == 0) above = ~bits[++kr];
    left = Pixel(kl, 63 - __builtin_clzll(below)) + 1;
    right = Pixel(kr, __builtin_ctzll(above)) - 1;
  }

  // The first open pixel from x to last, or last + 1 when there is none.
  int NextOpen(int x, int last) const {
    std::ptrdiff_t k = Word(x);
    const std::ptrdiff_t lastWord = Word(last);
    uint64_t open = bits[k] & (~uint64_t{0} << Bit(x));
    while (open == 0) {
      if (++k > lastWord) return last + 1;
      open = bits[k];
    }
    const int found = Pixel(k, __builtin_ctzll(open));
    return found > last ? last + 1 : found;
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

struct Region {
  uint8_t* pixels;
  size_t width;
  int height;
  uint8_t paint;
  Marks marks;
  std::vector<Span> pending;

  struct Run {
    int left;
    int right;
  };

  // Paints the widest open run on row y through (x, y), which is open.
  Run PaintRun(RowMarks row, int x, int y) {
    Run run;
    row.RunThrough(x, run.left, run.right);
    row.Close(run.left, run.right);
    FillBytes(pixels + static_cast<size_t>(y) * width + static_cast<size_t>(run.left), paint,
              static_cast<size_t>(run.right - run.left + 1));
    return run;
  }

  bool Inside(int y, int dir) const { return y + dir >= 0 && y + dir < height; }

  void Push(int left, int right, int y, int dir) {
    if (Inside(y, dir)) pending.push_back({left, right, y, dir});
  }

  // Looks at the row beyond a span and paints every open run that touches it. A run that sticks
  // out past the span's ends may turn back (a U bend), so the row behind it is looked at there.
  // The span that goes on from the last run found is not pushed but given back in `next`, and
  // the fill follows it at once: down a corridor the fill then goes row after row without the
  // stack.
  bool Scan(const Span& s, Span& next) {
    const int y = s.y + s.dir;
    const RowMarks row{marks.Row(y)};
    bool found = false;
    int x = s.left;
    for (;;) {
      x = row.NextOpen(x, s.right);
      if (x > s.right) break;
      const Run run = PaintRun(row, x, y);
      if (found) Push(next.left, next.right, next.y, next.dir);
      next = {run.left, run.right, y, s.dir};
      found = Inside(y, s.dir);
      if (run.left < s.left) Push(run.left, s.left - 1, y, -s.dir);
      if (run.right > s.right) Push(s.right + 1, run.right, y, -s.dir);
      x = run.right + 2;  // right + 1 is closed
      if (x > s.right) break;
    }
    return found;
  }
};

}  // namespace

void FloodFill(Device& dev, int x, int y, int paint, int border) {
  StepBoundary(dev);
  if (!OnScreen(dev, x, y)) return;
  const uint8_t borderColour = ScreenColour(dev, border);
  if (dev.pixels[static_cast<size_t>(y) * static_cast<size_t>(dev.width) +
                 static_cast<size_t>(x)] == borderColour) {
    return;
  }
  Region region{dev.pixels.data(),        static_cast<size_t>(dev.width), dev.height,
                ScreenColour(dev, paint), Marks(dev, borderColour),       {}};
  region.pending.reserve(256);
  const Region::Run first = region.PaintRun(RowMarks{region.marks.Row(y)}, x, y);
  region.Push(first.left, first.right, y, 1);
  region.Push(first.left, first.right, y, -1);
  while (!region.pending.empty()) {
    Span s = region.pending.back();
    region.pending.pop_back();
    Span next;
    while (region.Scan(s, next)) s = next;
  }
}

}  // namespace tw
