// Pixels, lines and boxes. Every operation begins at a step boundary, once, and then draws
// straight into the pixel array: shapes are clipped pixel by pixel to the screen, corners may
// come in any order and both are included.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "devices/device.h"
#include "devices/fill_bytes.h"

namespace tw {

namespace {

// A coordinate range [lo, hi] cut to [0, limit - 1]; false when nothing is left.
bool ClipRange(long long& lo, long long& hi, int limit) {
  lo = std::max(lo, 0LL);
  hi = std::min(hi, static_cast<long long>(limit) - 1);
  return lo <= hi;
}

// Row y from x1 to x2 (any order), clipped.
void HorizontalRun(Device& dev, int x1, int x2, int y, uint8_t c) {
  if (y < 0 || y >= dev.height) return;
  long long lo = std::min(x1, x2);
  long long hi = std::max(x1, x2);
  if (!ClipRange(lo, hi, dev.width)) return;
  std::memset(&dev.pixels[static_cast<size_t>(y * static_cast<long long>(dev.width) + lo)], c,
              static_cast<size_t>(hi - lo + 1));
}

// The columns xa and xb from y1 to y2 (any order), clipped. They are drawn together, row by row:
// a box's two sides then take each row's memory pages and cache lines once.
void VerticalSides(Device& dev, int xa, int xb, int y1, int y2, uint8_t c) {
  const bool drawA = xa >= 0 && xa < dev.width;
  const bool drawB = xb >= 0 && xb < dev.width;
  long long lo = std::min(y1, y2);
  long long hi = std::max(y1, y2);
  if ((!drawA && !drawB) || !ClipRange(lo, hi, dev.height)) return;
  const size_t width = static_cast<size_t>(dev.width);  // read once: the stores may alias it
  const size_t rows = static_cast<size_t>(hi - lo + 1);
  uint8_t* row = &dev.pixels[static_cast<size_t>(lo) * width];
  // Both sides on the screen (the editor's frame at every pass) go in a loop with no test a row:
  // in WebAssembly the two tests a row cost a seventh of the editor's pass.
  if (drawA && drawB) {
    uint8_t* const end = row + rows * width;
    for (; row != end; row += width) {
      row[xa] = c;
      row[xb] = c;
    }
    return;
  }
  const int x = drawA ? xa : xb;
  for (size_t y = 0; y < rows; ++y, row += width) row[x] = c;
}

// One step of the line along its major axis: the minor coordinate of step i, rounded to the
// nearest pixel (halves away from the start). The start is always the end with the smaller
// major coordinate, so a line and its reverse cover the same pixels.
// The product can exceed 64 bits for lines between far-off points, hence the wide type.
__extension__ typedef __int128 Wide;
long long MinorAt(long long i, long long majorLength, long long minorLength) {
  return static_cast<long long>((2 * static_cast<Wide>(minorLength) * i + majorLength) /
                                (2 * static_cast<Wide>(majorLength)));
}

}  // namespace

void SetPixel(Device& dev, int x, int y) {
  StepBoundary(dev);
  PutPixel(dev, x, y, ScreenColour(dev, dev.textColour));
}

void SetPixel(Device& dev, int x, int y, int colour) {
  StepBoundary(dev);
  PutPixel(dev, x, y, ScreenColour(dev, colour));
}

void SetPixels(Device& dev, std::span<const int16_t> points) {
  StepBoundary(dev);
  PutPixels(dev, points);
}

void PutPixels(Device& dev, std::span<const int16_t> points) {
  uint8_t* const pixels = dev.pixels.data();
  const auto width = static_cast<unsigned>(dev.width);
  const auto height = static_cast<unsigned>(dev.height);
  const int top = ScreenColour(dev, 255);  // ScreenColour(c) is the lesser of c & 0xFF and top
  for (size_t i = 0; i + 2 < points.size(); i += 3) {
    const auto x = static_cast<unsigned>(points[i]);  // off the screen when negative, too
    const auto y = static_cast<unsigned>(points[i + 1]);
    const int c = std::min(points[i + 2] & 0xFF, top);
    if (x < width && y < height) pixels[size_t{y} * width + x] = static_cast<uint8_t>(c);
  }
}

void DrawLine(Device& dev, int x1, int y1, int x2, int y2, int colour) {
  StepBoundary(dev);
  const uint8_t c = ScreenColour(dev, colour);
  long long dx = static_cast<long long>(x2) - x1;
  long long dy = static_cast<long long>(y2) - y1;
  const bool shallow = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  // Walk along the major axis from its smaller end.
  if ((shallow && dx < 0) || (!shallow && dy < 0)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
    dx = -dx;
    dy = -dy;
  }
  if (dx == 0 && dy == 0) {
    PutPixel(dev, x1, y1, c);
    return;
  }
  // Only the steps whose major coordinate lies on the screen are visited, so a line that reaches
  // far off the screen costs no more than one that does not.
  const long long major = shallow ? dx : dy;
  const long long minor = shallow ? dy : dx;
  const long long minorLength = minor < 0 ? -minor : minor;
  const long long minorSign = minor < 0 ? -1 : 1;
  const long long start = shallow ? x1 : y1;
  const long long minorStart = shallow ? y1 : x1;
  long long first = 0 - start;  // steps at which the major coordinate is 0 ...
  long long last = (shallow ? dev.width : dev.height) - 1 - start;  // ... and the far edge
  first = std::max(first, 0LL);
  last = std::min(last, major);
  for (long long i = first; i <= last; ++i) {
    const long long m = minorStart + minorSign * MinorAt(i, major, minorLength);
    const long long px = shallow ? start + i : m;
    const long long py = shallow ? m : start + i;
    if (px >= 0 && py >= 0 && px < dev.width && py < dev.height) {
      dev.pixels[static_cast<size_t>(py) * dev.width + static_cast<size_t>(px)] = c;
    }
  }
}

void DrawBox(Device& dev, int x1, int y1, int x2, int y2, int colour) {
  StepBoundary(dev);
  const uint8_t c = ScreenColour(dev, colour);
  HorizontalRun(dev, x1, x2, y1, c);
  HorizontalRun(dev, x1, x2, y2, c);
  VerticalSides(dev, x1, x2, y1, y2, c);
}

void FillBox(Device& dev, int x1, int y1, int x2, int y2, int colour) {
  StepBoundary(dev);
  const uint8_t c = ScreenColour(dev, colour);
  long long top = std::min(y1, y2);
  long long bottom = std::max(y1, y2);
  if (!ClipRange(top, bottom, dev.height)) return;
  long long left = std::min(x1, x2);
  long long right = std::max(x1, x2);
  if (!ClipRange(left, right, dev.width)) return;
  const size_t width = static_cast<size_t>(dev.width);
  const size_t run = static_cast<size_t>(right - left + 1);
  uint8_t* p = &dev.pixels[static_cast<size_t>(top) * width + static_cast<size_t>(left)];
  const size_t rows = static_cast<size_t>(bottom - top + 1);
  if (run == width) {
    std::memset(p, c, run * rows);  // whole rows lie one after another
    return;
  }
  for (size_t y = 0; y < rows; ++y, p += width) FillBytes(p, c, run);
}

}  // namespace tw
