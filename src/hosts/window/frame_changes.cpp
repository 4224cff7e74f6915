#include "hosts/window/frame_changes.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "devices/device.h"
#include "devices/mouse.h"

namespace tw::window {
namespace {

constexpr int kPointerRows = 16;  // the arrow's height

// Adds the rows to the runs, which are kept in order and apart.
void AddRows(std::vector<RowSpan>& spans, RowSpan rows) {
  std::vector<RowSpan> merged;
  bool placed = false;
  for (const RowSpan& s : spans) {
    if (s.last + 1 < rows.first) {
      merged.push_back(s);
    } else if (rows.last + 1 < s.first) {
      if (!placed) merged.push_back(rows);
      placed = true;
      merged.push_back(s);
    } else {
      rows = {std::min(rows.first, s.first), std::max(rows.last, s.last)};
    }
  }
  if (!placed) merged.push_back(rows);
  spans = std::move(merged);
}

void AddPointerRows(std::vector<RowSpan>& spans, int rawY, int height) {
  const RowSpan rows{std::max(rawY, 0), std::min(rawY + kPointerRows - 1, height - 1)};
  if (rows.first <= rows.last) AddRows(spans, rows);
}

// The pointer's square with its hot spot at the driver's position, on the screen.
PixelSpan PointerSpan(const Device& dev, int rawX, int rawY) {
  const int x = PointerColumn(dev.edition, rawX);
  return {std::max(x, 0), std::max(rawY, 0), std::min(x + kPointerRows - 1, dev.width - 1),
          std::min(rawY + kPointerRows - 1, dev.height - 1)};
}

// The first and last columns where a row differs; false when it does not.
bool ChangedColumns(const uint8_t* now, const uint8_t* was, int width, int& first, int& last) {
  if (std::memcmp(now, was, static_cast<size_t>(width)) == 0) return false;
  first = 0;
  while (now[first] == was[first]) ++first;
  last = width - 1;
  while (now[last] == was[last]) --last;
  return true;
}

}  // namespace

std::vector<PixelSpan> ChangedScreenSpans(const Device& dev, const ShownScreen& shown) {
  const int w = dev.width, h = dev.height;
  if (shown.pixels.size() != dev.pixels.size()) return {{0, 0, w - 1, h - 1}};
  std::vector<PixelSpan> spans;
  bool open = false;
  PixelSpan run;
  for (int y = shown.pixels == dev.pixels ? h : 0; y <= h; ++y) {
    int first = 0, last = 0;
    const size_t at = static_cast<size_t>(y) * static_cast<size_t>(w);
    if (y < h && ChangedColumns(dev.pixels.data() + at, shown.pixels.data() + at, w, first, last)) {
      if (!open) run = {first, y, last, y};
      run = {std::min(run.x0, first), run.y0, std::max(run.x1, last), y};
      open = true;
    } else if (open) {
      spans.push_back(run);
      open = false;
    }
  }
  const bool pointer = PointerShown(dev);
  const bool moved = shown.rawX != dev.mouse.rawX || shown.rawY != dev.mouse.rawY;
  if (pointer != shown.pointer || (pointer && moved)) {
    if (shown.pointer) spans.push_back(PointerSpan(dev, shown.rawX, shown.rawY));
    if (pointer) spans.push_back(PointerSpan(dev, dev.mouse.rawX, dev.mouse.rawY));
  }
  return spans;
}

std::vector<RowSpan> ChangedScreenRows(const Device& dev, const ShownScreen& shown) {
  std::vector<RowSpan> spans;
  if (shown.pixels.size() != dev.pixels.size()) return {{0, dev.height - 1}};
  const size_t width = static_cast<size_t>(dev.width);
  // Most looks find nothing changed: one comparison of the whole screen tells them so.
  const bool same = shown.pixels == dev.pixels;
  int runStart = -1;
  for (int y = same ? dev.height : 0; y <= dev.height; ++y) {
    const bool differs =
        y < dev.height &&
        std::memcmp(dev.pixels.data() + static_cast<size_t>(y) * width,
                    shown.pixels.data() + static_cast<size_t>(y) * width, width) != 0;
    if (differs && runStart < 0) runStart = y;
    if (!differs && runStart >= 0) {
      spans.push_back({runStart, y - 1});
      runStart = -1;
    }
  }
  const bool pointer = PointerShown(dev);
  const bool moved = shown.rawX != dev.mouse.rawX || shown.rawY != dev.mouse.rawY;
  if (pointer != shown.pointer || (pointer && moved)) {
    if (shown.pointer) AddPointerRows(spans, shown.rawY, dev.height);
    if (pointer) AddPointerRows(spans, dev.mouse.rawY, dev.height);
  }
  return spans;
}

void RememberShown(const Device& dev, ShownScreen& shown) {
  shown.pixels = dev.pixels;
  shown.pointer = PointerShown(dev);
  shown.rawX = dev.mouse.rawX;
  shown.rawY = dev.mouse.rawY;
}

RowSpan ShownRows(int screenHeight, int shownHeight, RowSpan screenRows) {
  // Shown row oy covers [oy * screenHeight, (oy + 1) * screenHeight) and screen row r covers
  // [r * shownHeight, (r + 1) * shownHeight), both in units of 1 / (screenHeight * shownHeight)
  // of the picture's height; they meet when those overlap.
  const long h = screenHeight;
  const long shownH = shownHeight;
  const long first = screenRows.first * shownH / h;
  const long last = ((screenRows.last + 1) * shownH + h - 1) / h - 1;
  return {static_cast<int>(std::max(first, 0L)), static_cast<int>(std::min(last, shownH - 1))};
}

int BandRows(int screenHeight, int shownHeight) {
  return screenHeight / std::gcd(screenHeight, shownHeight);
}

}  // namespace tw::window
