// The shown frame: the screen's colours, the classic arrow over them, the scaling.
#include "hosts/common/shown/shown_frame.h"

#include <algorithm>
#include <cstring>

#include "devices/device.h"
#include "devices/mouse.h"
#include "hosts/common/shown/pointer_arrow.h"

namespace tw {
namespace {

// The colour channels of a word; the top byte is the display's own.
constexpr uint32_t kChannels = 0x00FFFFFF;

// Each byte of a and b mixed by the weights wa and total - wa.
uint32_t Mix(uint32_t a, uint32_t b, unsigned wa, unsigned total) {
  const unsigned wb = total - wa;
  uint32_t out = 0;
  for (int shift = 0; shift <= 24; shift += 8) {
    const unsigned ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    out |= ((ca * wa + cb * wb + total / 2) / total) << shift;
  }
  return out;
}

void ScaleRow(const uint32_t* src, int width, int factor, uint32_t* out) {
  for (int x = 0; x < width; ++x)
    std::fill_n(out + static_cast<size_t>(x) * factor, factor, src[x]);
}

// The arrow over the screen's colours, its hot spot at the driver's position, on the screen rows
// from first to last.
void DrawPointer(const Device& dev, std::vector<uint32_t>& screen, int first, int last) {
  const int w = dev.width;
  const int hx = PointerColumn(dev.edition, dev.mouse.rawX), hy = dev.mouse.rawY;
  for (int r = 0; r < kArrowSize; ++r) {
    const int y = hy + r;
    if (y < first || y > last) continue;
    for (int c = 0; c < kArrowSize; ++c) {
      const int x = hx + c;
      if (x < 0 || x >= w) continue;
      const uint16_t bit = ArrowBit(c);
      uint32_t& p = screen[static_cast<size_t>(y) * w + x];
      if (!(kArrowScreenMask[static_cast<size_t>(r)] & bit)) p &= ~kChannels;
      if (kArrowCursorMask[static_cast<size_t>(r)] & bit) p ^= kChannels;
    }
  }
}

Colours PackedColours(const Device& dev, int redShift, int blueShift, uint32_t top) {
  Colours colours{};
  for (int i = 0; i < 256; ++i) {
    const std::array<uint8_t, 3> rgb = PaletteColour(dev, i);
    colours[static_cast<size_t>(i)] = top | (uint32_t{rgb[0]} << redShift) |
                                      (uint32_t{rgb[1]} << 8) | (uint32_t{rgb[2]} << blueShift);
  }
  return colours;
}

}  // namespace

Colours ScreenColours(const Device& dev) {
  return PackedColours(dev, 16, 0, 0);
}

Colours CanvasColours(const Device& dev) {
  return PackedColours(dev, 0, 16, 0xFF000000u);
}

void BuildScreenRows(const Device& dev, const Colours& colours, Frame& frame, int first, int last,
                     PointerInFrame pointer) {
  const int w = dev.width;
  first = std::max(first, 0);
  last = std::min(last, dev.height - 1);
  frame.screen.resize(static_cast<size_t>(w) * dev.height);
  if (first > last) return;
  for (size_t i = static_cast<size_t>(first) * w; i < static_cast<size_t>(last + 1) * w; ++i)
    frame.screen[i] = colours[dev.pixels[i]];
  if (pointer == PointerInFrame::kWhenShown && PointerShown(dev))
    DrawPointer(dev, frame.screen, first, last);
}

void BuildFrame(const Device& dev, const Colours& colours, Shown size, Frame& frame,
                PointerInFrame pointer) {
  BuildFrameRows(dev, colours, size, frame, 0, size.height - 1, pointer);
}

void BuildFrameRows(const Device& dev, const Colours& colours, Shown size, Frame& frame, int first,
                    int last, PointerInFrame pointer) {
  const int w = dev.width, h = dev.height;
  first = std::max(first, 0);
  last = std::min(last, size.height - 1);
  if (first > last) return;
  // The screen rows that the shown rows from first to last are made from, in their colours with
  // the pointer over them.
  const int firstUsed = static_cast<int>(static_cast<long>(first) * h / size.height);
  const int lastUsed =
      std::min(h - 1, static_cast<int>(static_cast<long>(last) * h / size.height) + 1);
  BuildScreenRows(dev, colours, frame, firstUsed, lastUsed, pointer);

  const int factor = size.width / w;
  const size_t rowLen = static_cast<size_t>(size.width);
  frame.shown.resize(rowLen * size.height);
  frame.rowA.resize(rowLen);
  frame.rowB.resize(rowLen);
  int scaledA = -1, scaledB = -1;  // the screen rows held in rowA and rowB
  auto scaled = [&](int row, std::vector<uint32_t>& into, int& held) {
    if (held != row) ScaleRow(&frame.screen[static_cast<size_t>(row) * w], w, factor, into.data());
    held = row;
    return into.data();
  };
  // Shown row oy covers screen rows [oy*h, (oy+1)*h) / size.height; screen row r covers
  // [r*size.height, (r+1)*size.height) in the same units. A shown row is never taller than a
  // screen row, so it meets at most two of them.
  for (int oy = first; oy <= last; ++oy) {
    const long top = static_cast<long>(oy) * h, bottom = top + h;
    const int r0 = static_cast<int>(top / size.height);
    const long split = static_cast<long>(r0 + 1) * size.height;
    uint32_t* out = &frame.shown[static_cast<size_t>(oy) * rowLen];
    const uint32_t* a = scaled(r0, frame.rowA, scaledA);
    if (bottom <= split || r0 + 1 >= h) {
      std::memcpy(out, a, rowLen * sizeof(uint32_t));
      continue;
    }
    const uint32_t* b = scaled(r0 + 1, frame.rowB, scaledB);
    const unsigned wa = static_cast<unsigned>(split - top);
    for (size_t i = 0; i < rowLen; ++i) out[i] = Mix(a[i], b[i], wa, static_cast<unsigned>(h));
  }
}

}  // namespace tw
