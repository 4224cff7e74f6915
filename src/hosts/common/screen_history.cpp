// Keeping the screen's changes: the rows that differ from the screen as last kept, grouped in
// bands of rows next to each other, each band cut to the columns that changed in it.
#include "hosts/common/screen_history.h"

#include <algorithm>
#include <cstring>

#include "devices/device.h"
#include "devices/mouse.h"

namespace tw {
namespace {

size_t BandBytes(const ScreenBand& band) {
  return sizeof(ScreenBand) + band.pixels.capacity();
}

size_t ChangeBytes(const ScreenChange& change) {
  size_t bytes = sizeof(ScreenChange);
  for (const ScreenBand& band : change.bands) bytes += BandBytes(band);
  return bytes;
}

// The first and last columns where two rows differ; false when they are the same.
bool DifferingColumns(const uint8_t* a, const uint8_t* b, int width, int& left, int& right) {
  if (std::memcmp(a, b, static_cast<size_t>(width)) == 0) return false;
  left = 0;
  while (a[left] == b[left]) ++left;
  right = width - 1;
  while (a[right] == b[right]) --right;
  return true;
}

// The bands where `now` differs from `before`, with their pixels from `now`.
std::vector<ScreenBand> ChangedBands(std::span<const uint8_t> before, std::span<const uint8_t> now,
                                     int width, int height) {
  std::vector<ScreenBand> bands;
  ScreenBand* open = nullptr;  // the band the last row joined
  for (int y = 0; y < height; ++y) {
    const size_t at = static_cast<size_t>(y) * width;
    int left = 0, right = 0;
    if (!DifferingColumns(&before[at], &now[at], width, left, right)) {
      open = nullptr;
      continue;
    }
    if (open) {
      open->bottom = y;
      open->left = std::min(open->left, left);
      open->right = std::max(open->right, right);
    } else {
      bands.push_back(ScreenBand{y, y, left, right, {}});
      open = &bands.back();
    }
  }
  for (ScreenBand& band : bands) {
    const size_t w = static_cast<size_t>(band.right - band.left + 1);
    band.pixels.resize(w * static_cast<size_t>(band.bottom - band.top + 1));
    for (int y = band.top; y <= band.bottom; ++y) {
      std::memcpy(&band.pixels[static_cast<size_t>(y - band.top) * w],
                  &now[static_cast<size_t>(y) * width + band.left], w);
    }
  }
  return bands;
}

void Apply(const ScreenChange& change, int width, std::vector<uint8_t>& screen,
           PointerAt& pointer) {
  for (const ScreenBand& band : change.bands) ApplyBand(band, width, screen);
  pointer = change.pointer;
}

}  // namespace

PointerAt PointerOf(const Device& dev) {
  return {PointerColumn(dev.edition, dev.mouse.rawX), dev.mouse.rawY, PointerShown(dev)};
}

void ApplyBand(const ScreenBand& band, int width, std::span<uint8_t> screen) {
  const size_t w = static_cast<size_t>(band.right - band.left + 1);
  for (int y = band.top; y <= band.bottom; ++y) {
    std::memcpy(&screen[static_cast<size_t>(y) * width + band.left],
                &band.pixels[static_cast<size_t>(y - band.top) * w], w);
  }
}

void KeepScreen(ScreenHistory& history, const Device& dev, long tick) {
  const PointerAt pointer = PointerOf(dev);
  if (history.startTick < 0) {
    history.width = dev.width;
    history.height = dev.height;
    history.startTick = history.latestTick = tick;
    history.start = history.latest = dev.pixels;
    history.startPointer = history.latestPointer = pointer;
    return;
  }
  ScreenChange change{tick, pointer,
                      ChangedBands(history.latest, dev.pixels, history.width, history.height)};
  history.latestTick = tick;
  if (change.bands.empty() && pointer == history.latestPointer) return;
  for (const ScreenBand& band : change.bands) ApplyBand(band, history.width, history.latest);
  history.latestPointer = pointer;
  history.changeBytes += ChangeBytes(change);
  history.changes.push_back(std::move(change));
  // The oldest changes go into the starting screen until the rest fit the bound.
  while (history.changeBytes > history.limit && !history.changes.empty()) {
    const ScreenChange& oldest = history.changes.front();
    Apply(oldest, history.width, history.start, history.startPointer);
    history.startTick = oldest.tick;
    history.changeBytes -= ChangeBytes(oldest);
    history.changes.pop_front();
  }
}

size_t HistoryBytes(const ScreenHistory& history) {
  return sizeof(ScreenHistory) + history.start.capacity() + history.latest.capacity() +
         history.changeBytes;
}

HistoryCursor StartOfHistory(const ScreenHistory& history) {
  return HistoryCursor{&history, 0, history.start, history.startPointer};
}

void AdvanceTo(HistoryCursor& cursor, long tick) {
  const ScreenHistory& history = *cursor.history;
  while (cursor.next < history.changes.size() && history.changes[cursor.next].tick <= tick) {
    Apply(history.changes[cursor.next], history.width, cursor.pixels, cursor.pointer);
    ++cursor.next;
  }
}

}  // namespace tw
