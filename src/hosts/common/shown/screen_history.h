// The session as the screen went, kept in memory for a timelapse: the screen at the start of the
// kept part, then each change as the runs of pixels that differ on each row it touched (a few
// pixels that stayed between two changed ones join a run) and where the pointer was. A host keeps
// the screen at the history's steady pace of ticks (`keepEvery`). When the changes take more than
// the bound, they are first thinned: each two next to each other become one, and the pace halves,
// for as long as the kept part still has more than twice the frames a default timelapse shows;
// after that the oldest are folded into the starting screen, so a long session keeps its most
// recent part, from a screen of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

namespace tw {

struct Device;

inline constexpr size_t kScreenHistoryBytes = size_t{64} << 20;
// The looks a kept part is thinned down to, at the fewest: twice a default timelapse's frames.
inline constexpr long kLooksWorthKeeping = 800;

// The pointer as the host draws it: its hot spot's screen column and row, and whether it shows.
struct PointerAt {
  int x = 0;
  int y = 0;
  bool shown = false;
  bool operator==(const PointerAt&) const = default;
};
PointerAt PointerOf(const Device& dev);

// Pixels from (x, y) to the right, `length` of them.
struct ScreenRun {
  int y = 0, x = 0, length = 0;
};

// A rectangle of the screen, its edges included; empty while right < left.
struct ScreenBox {
  int left = 0, top = 0, right = -1, bottom = -1;
  bool Empty() const { return right < left || bottom < top; }
  void Add(const ScreenBox& other);
};

struct ScreenChange {
  long tick = 0;
  PointerAt pointer;
  std::vector<ScreenRun> runs;  // row by row from the top
  std::vector<uint8_t> pixels;  // the runs' pixels, one run after another
};

struct ScreenHistory {
  explicit ScreenHistory(long firstPace, size_t byteLimit = kScreenHistoryBytes)
      : limit(byteLimit), keepEvery(firstPace) {}

  size_t limit;
  long keepEvery;  // the ticks from one look to the next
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

// Whether the screen is to be kept at `tick`: at every tick that the pace divides.
bool KeepsAt(const ScreenHistory& history, long tick);

// Keeps the screen and the pointer as they are at `tick` (ticks only go on): the first time as
// the start, later as a change when something differs.
void KeepScreen(ScreenHistory& history, const Device& dev, long tick);

// Each two changes next to each other become one, at the later one's tick; the pace halves.
void ThinHistory(ScreenHistory& history);

// All the memory the history holds: the two screens and the changes.
size_t HistoryBytes(const ScreenHistory& history);

// The kept session played back: the screen and the pointer as they were at a tick.
struct HistoryCursor {
  const ScreenHistory* history = nullptr;
  size_t next = 0;  // the next change to apply
  std::vector<uint8_t> pixels;
  PointerAt pointer;
  ScreenBox changed;  // what the changes applied touched, until the cursor's user empties it
};

HistoryCursor StartOfHistory(const ScreenHistory& history);
// Applies every change kept up to `tick`.
void AdvanceTo(HistoryCursor& cursor, long tick);

}  // namespace tw
