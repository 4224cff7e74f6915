// Keeping the screen's changes: on each row that differs from the screen as last kept, the runs
// of pixels that differ.
#include "hosts/common/shown/screen_history.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "devices/device.h"
#include "devices/mouse.h"
#include "hosts/common/shown/same_bytes.h"

namespace tw {
namespace {

// Unchanged pixels that join the changed ones on either side into one run: fewer cost less than
// a run of their own.
constexpr int kJoinedGap = 12;

// The first column from x on where the rows differ, or width; eight pixels at a time while they
// are the same.
int NextDifference(const uint8_t* a, const uint8_t* b, int x, int width) {
  for (; x + 8 <= width; x += 8) {
    uint64_t wa, wb;
    std::memcpy(&wa, a + x, 8);
    std::memcpy(&wb, b + x, 8);
    if (wa != wb) break;
  }
  while (x < width && a[x] == b[x]) ++x;
  return x;
}

size_t ChangeBytes(const ScreenChange& change) {
  return sizeof(ScreenChange) + change.runs.capacity() * sizeof(ScreenRun) +
         change.pixels.capacity();
}

// The runs where `now` differs from `before` on the rows from first to last, with their pixels
// from `now`, added to the change.
void AddChangedRuns(std::span<const uint8_t> before, std::span<const uint8_t> now, int width,
                    int first, int last, ScreenChange& change) {
  for (int y = first; y <= last; ++y) {
    const size_t at = static_cast<size_t>(y) * width;
    const uint8_t* a = &before[at];
    const uint8_t* b = &now[at];
    if (SameBytes(a, b, static_cast<size_t>(width))) continue;
    int x = 0;
    while (x < width) {
      x = NextDifference(a, b, x, width);
      if (x == width) break;
      const int start = x;
      int end = x;  // one past the last changed pixel of the run
      while (x < width) {
        if (a[x] != b[x]) {
          end = ++x;
        } else if (x - end >= kJoinedGap) {
          break;
        } else {
          ++x;
        }
      }
      change.runs.push_back(ScreenRun{y, start, end - start});
      change.pixels.insert(change.pixels.end(), b + start, b + end);
      x = end;
    }
  }
}

void Apply(const ScreenChange& change, int width, std::vector<uint8_t>& screen,
           PointerAt& pointer) {
  const uint8_t* from = change.pixels.data();
  for (const ScreenRun& run : change.runs) {
    std::memcpy(&screen[static_cast<size_t>(run.y) * width + run.x], from,
                static_cast<size_t>(run.length));
    from += run.length;
  }
  pointer = change.pointer;
}

// Whether run a comes before run b, row by row from the top, then from the left: the order a
// change keeps its runs in.
bool Before(const ScreenRun& a, const ScreenRun& b) {
  return a.y < b.y || (a.y == b.y && a.x < b.x);
}

// Two changes one after the other as one: every pixel either changed, with its colour after
// both (from `after`), in runs joined as AddChangedRuns joins them.
ScreenChange Merged(const ScreenChange& a, const ScreenChange& b, std::span<const uint8_t> after,
                    int width) {
  std::vector<ScreenRun> both;
  both.reserve(a.runs.size() + b.runs.size());
  std::merge(a.runs.begin(), a.runs.end(), b.runs.begin(), b.runs.end(), std::back_inserter(both),
             Before);
  ScreenChange merged{b.tick, b.pointer, {}, {}};
  for (const ScreenRun& run : both) {
    ScreenRun* last = merged.runs.empty() ? nullptr : &merged.runs.back();
    if (last && last->y == run.y && run.x <= last->x + last->length + kJoinedGap) {
      last->length = std::max(last->x + last->length, run.x + run.length) - last->x;
    } else {
      merged.runs.push_back(run);
    }
  }
  merged.runs.shrink_to_fit();
  size_t pixels = 0;
  for (const ScreenRun& run : merged.runs) pixels += static_cast<size_t>(run.length);
  merged.pixels.reserve(pixels);
  for (const ScreenRun& run : merged.runs) {
    const auto from = after.begin() + static_cast<std::ptrdiff_t>(run.y) * width + run.x;
    merged.pixels.insert(merged.pixels.end(), from, from + run.length);
  }
  return merged;
}

}  // namespace

PointerAt PointerOf(const Device& dev) {
  return {PointerColumn(dev.edition, dev.mouse.rawX), dev.mouse.rawY, PointerShown(dev)};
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
  ScreenChange change{tick, pointer, {}, {}};
  AddChangedRuns(history.latest, dev.pixels, history.width, 0, history.height - 1, change);
  history.latestTick = tick;
  if (change.runs.empty() && pointer == history.latestPointer) return;
  change.runs.shrink_to_fit();
  change.pixels.shrink_to_fit();
  Apply(change, history.width, history.latest, history.latestPointer);
  history.changeBytes += ChangeBytes(change);
  history.changes.push_back(std::move(change));
  // Thinned while there are looks to spare, then the oldest changes go into the starting screen
  // until the rest fit the bound.
  while (history.changeBytes > history.limit && !history.changes.empty()) {
    if ((history.latestTick - history.startTick) / history.keepEvery > kLooksWorthKeeping) {
      ThinHistory(history);
      continue;
    }
    const ScreenChange& oldest = history.changes.front();
    Apply(oldest, history.width, history.start, history.startPointer);
    history.startTick = oldest.tick;
    history.changeBytes -= ChangeBytes(oldest);
    history.changes.pop_front();
  }
}

bool KeepsAt(const ScreenHistory& history, long tick) {
  return tick % history.keepEvery == 0;
}

void ThinHistory(ScreenHistory& history) {
  const int w = history.width;
  std::vector<uint8_t> after = history.start;  // the screen after the pair being merged
  PointerAt pointer = history.startPointer;
  std::deque<ScreenChange> thinned;
  size_t bytes = 0;
  for (size_t i = 0; i < history.changes.size(); i += 2) {
    ScreenChange& a = history.changes[i];
    if (i + 1 == history.changes.size()) {
      bytes += ChangeBytes(a);
      thinned.push_back(std::move(a));
      break;
    }
    ScreenChange& b = history.changes[i + 1];
    Apply(a, w, after, pointer);
    Apply(b, w, after, pointer);
    ScreenChange merged = Merged(a, b, after, w);
    bytes += ChangeBytes(merged);
    thinned.push_back(std::move(merged));
  }
  history.changes = std::move(thinned);
  history.changeBytes = bytes;
  history.keepEvery *= 2;
}

size_t HistoryBytes(const ScreenHistory& history) {
  return sizeof(ScreenHistory) + history.start.capacity() + history.latest.capacity() +
         history.changeBytes;
}

HistoryCursor StartOfHistory(const ScreenHistory& history) {
  return HistoryCursor{&history, 0, history.start, history.startPointer, {}};
}

void ScreenBox::Add(const ScreenBox& other) {
  if (other.Empty()) return;
  if (Empty()) {
    *this = other;
    return;
  }
  left = std::min(left, other.left);
  top = std::min(top, other.top);
  right = std::max(right, other.right);
  bottom = std::max(bottom, other.bottom);
}

void AdvanceTo(HistoryCursor& cursor, long tick) {
  const ScreenHistory& history = *cursor.history;
  while (cursor.next < history.changes.size() && history.changes[cursor.next].tick <= tick) {
    const ScreenChange& change = history.changes[cursor.next];
    for (const ScreenRun& run : change.runs)
      cursor.changed.Add({run.x, run.y, run.x + run.length - 1, run.y});
    Apply(change, history.width, cursor.pixels, cursor.pointer);
    ++cursor.next;
  }
}

}  // namespace tw
