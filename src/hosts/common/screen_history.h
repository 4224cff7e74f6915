// The session as the screen went, kept in memory for a timelapse: the screen at the start of the
// kept part, then each change as the rows it touched (the bands of rows that differ, each only as
// wide as its changes) and where the pointer was. A host keeps the screen at a steady pace of
// ticks; when the changes take more than the bound, the oldest are folded into the starting
// screen, so a long session keeps its most recent part, from a screen of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

namespace tw {

struct Device;

// 64 MB: about an hour of steady drawing in the 640 x 480 edition (bench/timelapse_bench.cpp).
inline constexpr size_t kScreenHistoryBytes = size_t{64} << 20;

// The pointer as the host draws it: its hot spot's screen column and row, and whether it shows.
struct PointerAt {
  int x = 0;
  int y = 0;
  bool shown = false;
  bool operator==(const PointerAt&) const = default;
};
PointerAt PointerOf(const Device& dev);

// Rows top to bottom, columns left to right, both included, with their pixels row by row.
struct ScreenBand {
  int top = 0, bottom = 0, left = 0, right = 0;
  std::vector<uint8_t> pixels;
};

struct ScreenChange {
  long tick = 0;
  PointerAt pointer;
  std::vector<ScreenBand> bands;
};

struct ScreenHistory {
  explicit ScreenHistory(size_t byteLimit = kScreenHistoryBytes) : limit(byteLimit) {}

  size_t limit;
  int width = 0;
  int height = 0;
  long startTick = -1;  // below 0 until the screen was first kept
  std::vector<uint8_t> start;
  PointerAt startPointer;
  std::deque<ScreenChange> changes;
  size_t changeBytes = 0;       // what the changes take
  std::vector<uint8_t> latest;  // the screen as last kept
  PointerAt latestPointer;
  long latestTick = -1;
};

// Keeps the screen and the pointer as they are at `tick` (ticks only go on): the first time as
// the start, later as a change when something differs.
void KeepScreen(ScreenHistory& history, const Device& dev, long tick);

// All the memory the history holds: the two screens and the changes.
size_t HistoryBytes(const ScreenHistory& history);

// The kept session played back: the screen and the pointer as they were at a tick.
struct HistoryCursor {
  const ScreenHistory* history = nullptr;
  size_t next = 0;  // the next change to apply
  std::vector<uint8_t> pixels;
  PointerAt pointer;
};

HistoryCursor StartOfHistory(const ScreenHistory& history);
// Applies every change kept up to `tick`.
void AdvanceTo(HistoryCursor& cursor, long tick);

// Draws a band's pixels onto a screen of the given width.
void ApplyBand(const ScreenBand& band, int width, std::span<uint8_t> screen);

}  // namespace tw
